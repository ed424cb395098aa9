#include "basketball/modes/LevelRows.h"

#include "basketball/modes/TableRowReader.h"

namespace {
// What a row may ask for. Play units (see scene/basketball/PlayView.h: the floor's surface at
// y = -80, the hoop roots near x = 123); the shipped tables sit well inside.
constexpr float kBoardYMin = -80.f, kBoardYMax = 300.f;     // the hoop's height
constexpr float kBallXMin = -400.f, kBallXMax = 120.f;      // the spot, short of the hoop
constexpr int32_t kBoardSizeMin = 1, kBoardSizeMax = 1000;  // the hoop's scale
constexpr float kGravityMin = 1.f, kGravityMax = 1000.f;    // play units / s^2, downwards
constexpr float kSensitivityMin = 0.1f, kSensitivityMax = 10.f;
constexpr float kRotateXMax = 90.f;                         // degrees either way
constexpr float kMovementSpeedMax = 60.f;                   // seconds per leg; 0 is still

template <class T>
std::optional<T> Finish(T&& row, const TableRowReader& r, std::string* error) {
  if (r.ok()) return std::forward<T>(row);
  if (error) *error = r.error();
  return std::nullopt;
}
}  // namespace

std::optional<ShooterRow> ShooterRow::Read(const CSVReaderPlus::Rows& rows, size_t index, std::string* error) {
  TableRowReader r("shooter_data", rows, index);
  ShooterRow row;
  if (r.hasRow()) {
    row.BoardY = r.Float("BoardY", kBoardYMin, kBoardYMax);
    row.BallX = r.Float("BallX", kBallXMin, kBallXMax);
    row.BoardSize = r.Int("BoardSize", kBoardSizeMin, kBoardSizeMax);
    row.Sensitivity = r.Float("Sensitivity", kSensitivityMin, kSensitivityMax);
    row.Angle = r.Text("Angle");
    row.MovementSpeed = r.Float("MovementSpeed", 0.f, kMovementSpeedMax);
    row.IsMoving = r.Text("IsMoving");
    row.Boardless = r.Text("Boardless") == "TRUE";
  }
  return Finish(std::move(row), r, error);
}

std::optional<LevelRow> LevelRow::Read(const CSVReaderPlus::Rows& rows, size_t index, std::string* error) {
  TableRowReader r("level_data", rows, index);
  LevelRow row;
  if (r.hasRow()) {
    row.BoardY = r.Float("BoardY", kBoardYMin, kBoardYMax);
    row.BallX = r.Float("BallX", kBallXMin, kBallXMax);
    row.Camera = r.Int("Camera");
    row.Gravity = r.Float("Gravity", kGravityMin, kGravityMax);
    row.Sensitivity = r.Float("Sensitivity", kSensitivityMin, kSensitivityMax);
    row.Angle = r.Text("Angle");
    row.RotateX = r.Float("RotateX", -kRotateXMax, kRotateXMax);
    row.MovementSpeed = r.Float("MovementSpeed", 0.f, kMovementSpeedMax);
    row.IsMoving = r.Text("IsMoving");
    row.Boardless = r.Text("Boardless") == "TRUE";
  }
  return Finish(std::move(row), r, error);
}
