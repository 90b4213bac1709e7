#pragma once

#include <QPainter>

// Pictures of the working drawings, each filling the painter's whole device.
void drawingWindowSymbol(QPainter& p);    // picture/ok.bmp
void drawingDoorSymbol(QPainter& p);      // picture/dv.bmp
void drawingOpening(QPainter& p);         // picture/okno.bmp
void drawingOpeningFraming(QPainter& p);  // picture/okno-kark.bmp
void drawingOffcutArrow(QPainter& p);     // picture/arrow.bmp
