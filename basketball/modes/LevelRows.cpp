#include "basketball/modes/LevelRows.h"

#include "basketball/modes/TableRowReader.h"

namespace {
template <class T>
std::optional<T> Finish(T&& row, const TableRowReader& r, std::string* error) {
  if (r.ok()) return std::move(row);
  if (error) *error = r.error();
  return std::nullopt;
}
}  // namespace

std::optional<ShooterRow> ShooterRow::Read(const CSVReaderPlus::Rows& rows, size_t index, std::string* error) {
  TableRowReader r("shooter_data", rows, index);
  ShooterRow row;
  if (r.hasRow()) {
    row.BoardY = r.Float("BoardY");
    row.BallX = r.Float("BallX");
    row.BoardSize = r.Int("BoardSize");
    row.Sensitivity = r.Float("Sensitivity");
    row.Angle = r.Text("Angle");
    row.MovementSpeed = r.Float("MovementSpeed");
    row.IsMoving = r.Text("IsMoving");
    row.Boardless = r.Text("Boardless") == "TRUE";
  }
  return Finish(std::move(row), r, error);
}

std::optional<LevelRow> LevelRow::Read(const CSVReaderPlus::Rows& rows, size_t index, std::string* error) {
  TableRowReader r("level_data", rows, index);
  LevelRow row;
  if (r.hasRow()) {
    row.BoardY = r.Float("BoardY");
    row.BallX = r.Float("BallX");
    row.Camera = r.Int("Camera");
    row.Gravity = r.Float("Gravity");
    row.Sensitivity = r.Float("Sensitivity");
    row.Angle = r.Text("Angle");
    row.RotateX = r.Float("RotateX");
    row.MovementSpeed = r.Float("MovementSpeed");
    row.IsMoving = r.Text("IsMoving");
    row.Boardless = r.Text("Boardless") == "TRUE";
  }
  return Finish(std::move(row), r, error);
}
