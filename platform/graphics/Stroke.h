#pragma once

#include <cstdint>

// The device pixels a wide pen covers along a segment, in device coordinates: those whose
// centre lies within the pen's radius of the segment, which makes round ends. The shape is
// convex, so each row of it is one run of pixels.
class TStroke {
public:
  TStroke(double ax, double ay, double bx, double by, double radius);

  // One row of the stroke, with what depends on the row alone worked out once.
  class TRow {
  public:
    // Decides every pixel. Past either end the distance is to that end; alongside, the
    // distance across is compared squared, so that no division is needed.
    bool Covers(std::int64_t column) const {
      const double px = static_cast<double>(column) + 0.5 - Stroke.AX;
      const double along = px * Stroke.VX + AlongY;
      if (along <= 0) return px * px + SquaredToA <= Stroke.RadiusSquared;
      if (along >= Stroke.LengthSquared) {
        const double qx = static_cast<double>(column) + 0.5 - Stroke.BX;
        return qx * qx + SquaredToB <= Stroke.RadiusSquared;
      }
      const double across = px * Stroke.VY - AcrossY;
      return across * across <= Stroke.ReachSquared;
    }

  private:
    friend class TStroke;
    TRow(const TStroke& stroke, double y);

    const TStroke& Stroke;
    double AlongY;      // the row's share of the distance along, from A
    double AcrossY;     // and of the distance across
    double SquaredToA;  // the squared height of the row above or below A
    double SquaredToB;  // and B
  };

  TRow Row(std::int64_t row) const { return TRow(*this, static_cast<double>(row) + 0.5); }

  // The rows whose centres the shape can reach: FirstRow() up to EndRow() − 1.
  std::int64_t FirstRow() const;
  std::int64_t EndRow() const;

  // The x of the segment's point nearest the row's centre in height: on the row's run, if the
  // row has one.
  double PointOnRow(std::int64_t row) const;

private:
  double AX, AY, BX, BY;
  double VX, VY;
  double LengthSquared;
  double Radius;
  double RadiusSquared;
  double ReachSquared;  // RadiusSquared × LengthSquared, the bound on the squared cross product
};
