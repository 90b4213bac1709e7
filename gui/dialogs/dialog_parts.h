#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QWidget;

namespace kvarvin {

class GlowButton;
class PictureLabel;

// What the settings dialogs share: their look, the makers of their controls and the rule of
// their whole-number fields.
namespace dialog_parts {

inline const QColor kInk(0x1D, 0x2F, 0x66);
inline const QColor kTitleBlue(0x22, 0x3A, 0x7A);
inline const QColor kSand(0xE9, 0xD3, 0xB6);

// The dialogs' own font for everything but the headings: Tahoma, 11 pixels.
void setDialogFont(QWidget* dialog);

// A caption sized to its text, its top-left corner at `at`.
QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at);
// A heading: Comic Sans MS, bold, 13 pixels.
QLabel* heading(QWidget* parent, const char* name, const QString& text, QPoint at);
QLineEdit* field(QWidget* parent, const char* name, const QString& text, QRect place);
GlowButton* okButton(QWidget* parent, const QString& caption, QRect place);
// The picture strips at the top and bottom edge; they lie under every other control.
PictureLabel* topStrip(QWidget* dialog, const char* name, int height);
PictureLabel* bottomStrip(QWidget* dialog, const char* name, int height);

// A whole-number field's text as its setting: empty is 0, anything but a whole decimal number
// throws Error("'<text>' is not a valid integer value") and leaves `setting` as it was.
void storeWholeNumber(const QString& text, std::int32_t& setting);

}  // namespace dialog_parts
}  // namespace kvarvin
