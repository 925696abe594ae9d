#pragma once

// Where the bench's programs, Pestrol and its baselines alike, lay out their client area.
namespace Bench::ClientLayout {

inline constexpr int WindowWidth = 712;
inline constexpr int WindowHeight = 558;

inline constexpr int Kresli2Left = 480;
inline constexpr int Kresli2Top = 464;
inline constexpr int Kresli2Width = 192;
inline constexpr int Kresli2Height = 32;
// Where the bench clicks it.
inline constexpr int Kresli2X = Kresli2Left + Kresli2Width / 2;
inline constexpr int Kresli2Y = Kresli2Top + Kresli2Height / 2;

inline constexpr int PictureBoxX = 16;
inline constexpr int PictureBoxY = 16;
inline constexpr int PictureBoxWidth = 672;
inline constexpr int PictureBoxHeight = 424;

// The rectangles of a run, in the client area: the opaque red one, and the one over it.
inline constexpr int FirstRectangleX = PictureBoxX + 50;
inline constexpr int FirstRectangleY = PictureBoxY + 50;
inline constexpr int SecondRectangleX = PictureBoxX + 75;
inline constexpr int SecondRectangleY = PictureBoxY + 75;
inline constexpr int RectangleWidth = 100;
inline constexpr int RectangleHeight = 50;

} // namespace Bench::ClientLayout
