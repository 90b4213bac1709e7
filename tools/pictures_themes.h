#pragma once

class QPainter;

// The five icon themes of the main window's tabs, 48 x 48 each (picture/1K.ico ... 1F.ico).
namespace pictures {

void mapleTheme(QPainter& p);     // "Клён": an autumn maple leaf
void standardTheme(QPainter& p);  // "Стандарт": a plasterboard sheet screwed to a stud
void canadaTheme(QPainter& p);    // "Канада": a red maple leaf in a white disc
void limeTheme(QPainter& p);      // "Лайм": a slice of lime
void footballTheme(QPainter& p);  // "Футбол": a football

}  // namespace pictures
