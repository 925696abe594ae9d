#pragma once

#include "form1_boxes.h"

#include <QRect>
#include <QSize>

#include <cmath>

// Where "kresli2" lies in Pestrol's window of the given client size: the window lays its
// controls out for the layout's client size and scales them per axis with its font.
inline QRect Kresli2In(QSize client)
{
    const Form1Boxes::Box& kresli2 = Form1Boxes::Button2;
    const double across = static_cast<double>(client.width()) / Form1Boxes::Client.width;
    const double down = static_cast<double>(client.height()) / Form1Boxes::Client.height;
    return QRectF(kresli2.x * across, kresli2.y * down, kresli2.width * across, kresli2.height * down).toRect();
}
