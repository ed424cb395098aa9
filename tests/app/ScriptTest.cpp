/*
 * Feeds script text held in memory to the parser and checks both outcomes: a good script becomes a
 * list of events ordered by frame, and a bad one gives no script plus a message that starts with
 * file name and line number. The name passed in is used for messages, so no file needs to exist.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace {

using rv::app::ParseScript;
using Kind = rv::app::ScriptEvent::Kind;

TEST(Script, ParsesEveryEventKind) {
  // Twelve lines make ten events, since the comment and the blank line give none. Frame 3 stands
  // after 10 and 12 to exercise the sorting, and its line ends in \r\n to show that the carriage
  // return does not spoil the last number.
  const char* text =
      "# a comment line\n"
      "\n"
      "10 down\n"
      "12 up   # trailing comment\n"
      "3 down 100 200.5\r\n"
      "20 tap btn_play\n"
      "21 key escape\n"
      "22 background\n"
      "23 foreground\n"
      "24 focus lost\n"
      "25 focus gained\n"
      "26 move 40 50\n";
  std::string err;
  auto s = ParseScript(text, "t.txt", &err);
  ASSERT_TRUE(s) << err;
  ASSERT_EQ(s->events.size(), 10u);
  // Sorted by frame, stable.
  EXPECT_EQ(s->events[0].frame, 3);
  EXPECT_TRUE(s->events[0].hasPosition);
  EXPECT_FLOAT_EQ(s->events[0].y, 200.5f);
  // Frame 10 comes second: the frame 3 event written below it has moved to the front.
  EXPECT_EQ(s->events[1].kind, Kind::Down);
  EXPECT_EQ(s->events[2].kind, Kind::Up);
  EXPECT_EQ(s->events[3].kind, Kind::Tap);
  EXPECT_EQ(s->events[3].target, "btn_play");
  EXPECT_EQ(s->events[4].kind, Kind::KeyEscape);
  EXPECT_EQ(s->events[5].kind, Kind::Background);
  EXPECT_EQ(s->events[6].kind, Kind::Foreground);
  EXPECT_EQ(s->events[7].kind, Kind::FocusLost);
  EXPECT_EQ(s->events[8].kind, Kind::FocusGained);
  EXPECT_EQ(s->events[9].kind, Kind::Move);
  EXPECT_FLOAT_EQ(s->events[9].x, 40.f);
}

TEST(Script, MalformedLinesNameFileAndLine) {
  struct Case {
    const char* text;
    // Only the start of the message is compared, so the wording after it may change freely.
    const char* wantPrefix;
  } cases[] = {
      {"down\n", "s.txt:1: expected a frame number"},
      {"1 down\n-4 up\n", "s.txt:2: expected a frame number"},
      {"5\n", "s.txt:1: missing event"},
      {"5 jump\n", "s.txt:1: unknown event 'jump'"},
      {"5 tap\n", "s.txt:1: 'tap' takes one element name"},
      {"5 tap a b\n", "s.txt:1: 'tap' takes one element name"},
      {"5 key tab\n", "s.txt:1: 'key' supports only"},
      {"5 down 10\n", "s.txt:1: 'down' takes no arguments or X Y"},
      {"5 down x 10\n", "s.txt:1: 'down' takes screen pixels"},
      {"5 focus\n", "s.txt:1: 'focus' takes"},
      {"5 move\n", "s.txt:1: 'move' takes screen pixels X Y"},
      {"5 move 1 y\n", "s.txt:1: 'move' takes screen pixels X Y"},
      {"# ok\n\n7 background now\n", "s.txt:3: 'background' takes no arguments"},
      {"99999999999999999 down\n", "s.txt:1: expected a frame number"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(ParseScript(c.text, "s.txt", &err)) << c.text;
    EXPECT_EQ(err.rfind(c.wantPrefix, 0), 0u) << "got: " << err;
  }
}

}  // namespace
