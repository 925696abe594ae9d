#pragma once

#include "form1_boxes.h"

#include <QPoint>

#include <cmath>

// The middle of "kresli2" in Pestrol's window of the given client size: the window lays
// its controls out for the layout's client size and scales them per axis with its font.
inline QPoint Kresli2Middle(int clientWidth, int clientHeight)
{
    const Form1Boxes::Box& kresli2 = Form1Boxes::Button2;
    const Form1Boxes::Box& layout = Form1Boxes::Client;
    return {static_cast<int>(std::lround((kresli2.x + kresli2.width / 2.0) * clientWidth / layout.width)),
            static_cast<int>(std::lround((kresli2.y + kresli2.height / 2.0) * clientHeight / layout.height))};
}
