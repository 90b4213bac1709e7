#pragma once

class QPainter;

// The pictures of the content folder that the drawing window shows beside the drawing.
namespace pictures_content {

void ceilingFrameCard(QPainter& p);  // 1.bmp: the ceiling frame, step by step
void wallLiningCard(QPainter& p);    // 2.bmp: lining a wall
void jointsCard(QPainter& p);        // 3.bmp: filling the joints (room drawings)
void programCard(QPainter& p);       // 4.bmp: the program's own card over the drawing
void videoBanner(QPainter& p);       // 5.bmp: video lessons
void toolsCard(QPainter& p);         // 6.bmp: the tools a drywall job needs

}  // namespace pictures_content
