// The window and door sizes dialog's controls and its two pictures: the words over the
// diagram and the diagram of where each size is measured.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "gui/dialogs/dialog_parts.h"
#include "gui/dialogs/openings_dialog.h"
#include "gui/widgets.h"

namespace kvarvin {
namespace {

using namespace dialog_parts;

const QColor kWall(0x6B, 0x4F, 0x2A);
const QColor kMeasure(0xC0, 0x39, 0x2B);
const QColor kGlass(0xDC, 0xE6, 0xFA);
const QColor kDoor(0xE8, 0xB8, 0x7A);

// Where the door's part of the pictures starts.
constexpr int kDoorPartX = 290;

QFont pictureFont(int pixelSize, bool bold = true) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPixmap wordsPicture(QSize size) {
    QPixmap words(size);
    words.fill(Qt::transparent);
    QPainter p(&words);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(pictureFont(18));
    p.setPen(kInk);
    p.drawText(QRect(0, 0, kDoorPartX, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Окно:"));
    p.drawText(QRect(kDoorPartX - 24, 0, size.width(), size.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Дверь:"));
    return words;
}

// A measured size: a thin line with a tick at each end and its letter beside the middle.
void dimension(QPainter& p, QPointF from, QPointF to, const QString& letter, QPointF letterAt) {
    p.setPen(QPen(kMeasure, 1));
    p.drawLine(from, to);
    const bool horizontal = from.y() == to.y();
    const QPointF tick = horizontal ? QPointF(0, 3) : QPointF(3, 0);
    p.drawLine(from - tick, from + tick);
    p.drawLine(to - tick, to + tick);
    p.drawText(letterAt, letter);
}

void wallLine(QPainter& p, qreal x, qreal top, qreal bottom) {
    p.setPen(QPen(kWall, 4));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
}

// The window with a above, b at its side, c down to the floor and d from the wall on its left;
// a plasterboard sheet; the door with a, b, c and d from the wall on its right.
QPixmap diagramPicture(QSize size) {
    QPixmap diagram(size);
    diagram.fill(Qt::white);
    QPainter p(&diagram);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(pictureFont(12));
    const qreal floor = size.height() - 4;

    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.drawLine(QPointF(0, floor), QPointF(size.width(), floor));

    // Window.
    wallLine(p, 8, 2, floor);
    const QRectF window(70, 16, 84, 34);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kGlass);
    p.drawRect(window);
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(window.center().x(), window.top()),
               QPointF(window.center().x(), window.bottom()));
    dimension(p, {window.left(), 8}, {window.right(), 8}, QStringLiteral("a"),
              {window.center().x() - 3, 12});
    dimension(p, {window.right() + 8, window.top()}, {window.right() + 8, window.bottom()},
              QStringLiteral("b"), {window.right() + 13, window.center().y() + 4});
    dimension(p, {window.center().x() + 20, window.bottom()}, {window.center().x() + 20, floor},
              QStringLiteral("c"), {window.center().x() + 25, window.bottom() + 18});
    dimension(p, {10, window.center().y()}, {window.left(), window.center().y()},
              QStringLiteral("d"), {36, window.center().y() - 4});

    // A plasterboard sheet with its rows of screws.
    const QRectF sheet(206, 8, 52, floor - 12);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(QColor(0xEE, 0xEE, 0xEE));
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x50, 0x50));
    for (qreal x = sheet.left() + 6; x < sheet.right(); x += 20) {
        for (qreal y = sheet.top() + 6; y < sheet.bottom(); y += 10)
            p.drawEllipse(QPointF(x, y), 1, 1);
    }

    // Door.
    const qreal wallX = size.width() - 9;
    wallLine(p, wallX, 2, floor);
    const QRectF door(376, 14, 44, floor - 6 - 14);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kDoor);
    p.drawRect(door);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(door.left() + 7, door.center().y()), 2, 2);
    dimension(p, {door.left(), 7}, {door.right(), 7}, QStringLiteral("a"),
              {door.center().x() - 3, 12});
    dimension(p, {door.left() - 8, door.top()}, {door.left() - 8, door.bottom()},
              QStringLiteral("b"), {door.left() - 20, door.center().y() + 4});
    dimension(p, {door.right() + 8, door.bottom()}, {door.right() + 8, floor}, QStringLiteral("c"),
              {door.right() + 12, floor - 6});
    dimension(p, {door.right(), door.center().y()}, {wallX - 2, door.center().y()},
              QStringLiteral("d"), {(door.right() + wallX) / 2 - 3, door.center().y() - 4});
    return diagram;
}

struct SizeField {
    QLineEdit* TForm8::*member;
    const char* name;
    const char* letter;
    const char* designedText;
    QPoint at;  // the field's top-left corner; its letter stands to the left
};

// The window's fields on the left, the door's on the right: a and c in the first row, b and d
// in the second.
const SizeField kSizeFields[] = {
    {&TForm8::Edit1, "Edit1", "a", "2,10", {40, 196}},
    {&TForm8::Edit3, "Edit3", "c", "0,7", {140, 196}},
    {&TForm8::Edit2, "Edit2", "b", "1,45", {40, 222}},
    {&TForm8::Edit4, "Edit4", "d", "0,45", {140, 222}},
    {&TForm8::Edit5, "Edit5", "a", "0,9", {330, 196}},
    {&TForm8::Edit7, "Edit7", "c", "0,02", {430, 196}},
    {&TForm8::Edit6, "Edit6", "b", "2,1", {330, 222}},
    {&TForm8::Edit8, "Edit8", "d", "0,45", {430, 222}},
};

}  // namespace

void TForm8::createUi() {
    Image1 = topStrip(this, "Image1", 41);
    Image2 = bottomStrip(this, "Image2", 41);
    Button1 = okButton(this, QStringLiteral("Ok"), {484, 40, 50, 25});

    Image3 = named(new PictureLabel(this), "Image3");
    Image3->setGeometry(24, 56, 440, 26);
    Image3->setPixmap(wordsPicture(Image3->size()));
    Image4 = named(new PictureLabel(this), "Image4");
    Image4->setGeometry(12, 87, 509, 81);
    Image4->setPixmap(diagramPicture(Image4->size()));

    Label1 = heading(this, "Label1", QStringLiteral("Все размеры в метрах!"), {0, 172});
    Label1->move((width() - Label1->width()) / 2, Label1->y());

    for (const SizeField& f : kSizeFields) {
        QLabel* letter = label(this, "", QString::fromUtf8(f.letter), f.at + QPoint(-12, 3));
        letter->setObjectName(QLatin1String(f.name) + QStringLiteral("Caption"));
        this->*f.member =
            field(this, f.name, QString::fromUtf8(f.designedText), QRect(f.at, QSize(60, 21)));
    }
    label(this, "WindowNote", QStringLiteral("(размеры для окна)"), {62, 248});
    label(this, "DoorNote", QStringLiteral("(размеры для двери)"), {352, 248});
}

}  // namespace kvarvin
