#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "basketball/modes/CSVReaderPlus.h"

/// One row of "shooter_data", read the way FDShooterMode uses it.
struct ShooterRow {
  float BoardY = 0;         ///< hoop's local y
  float BallX = 0;          ///< ball spot's (and arrow's) local x
  int32_t BoardSize = 110;  ///< hoop's local scale
  float Sensitivity = 1;
  std::string Angle;        ///< "Normal", "High Angle", "Low Angle"
  float MovementSpeed = 0;  ///< seconds per leg of the hoop's glide
  std::string IsMoving;     ///< "X", "Y", "Z" or anything else for none
  bool Boardless = false;   ///< "TRUE" in the table

  /// Row `index` of `rows`; nothing (and `error` naming table, row and column) when the row
  /// is missing or a numeric column is missing or unparsable.
  static std::optional<ShooterRow> Read(const CSVReaderPlus::Rows& rows, size_t index, std::string* error);
};

/// One row of "level_data", read the way FDZaviraBasket uses it.
struct LevelRow {
  float BoardY = 0;
  float BallX = 0;          ///< the spot's local y is fixed
  int32_t Camera = 0;       ///< index into the mode's camera settings
  float Gravity = 0;        ///< world gravity becomes (0, -Gravity)
  float Sensitivity = 1;
  std::string Angle;
  float RotateX = 0;        ///< hoop's rotation about x, degrees
  float MovementSpeed = 0;
  std::string IsMoving;
  bool Boardless = false;

  static std::optional<LevelRow> Read(const CSVReaderPlus::Rows& rows, size_t index, std::string* error);
};
