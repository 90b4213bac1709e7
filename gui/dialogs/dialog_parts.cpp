/*
 * Makers of the settings dialogs' controls. Each maker creates a widget under the given parent,
 * names it through named, places it at fixed coordinates and returns it so the dialog can store it
 * in its member. The picture strips are drawn at the dialog's current width, so the dialog must
 * already have its size when they are made. storeWholeNumber is the one rule the dialogs share for
 * turning a field's text into a setting.
 */
#include "gui/dialogs/dialog_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "core/number_text.h"
#include "gui/widgets.h"

namespace kvarvin::dialog_parts {
namespace {

// The window colour the strips fade into.
const QColor kDialogBackground = colorFromBgr(14872574);

// The gradient is drawn once at the size of the place. lower() puts the strip under the siblings
// that already exist, and controls made later are stacked above it anyway.
PictureLabel* strip(QWidget* dialog, const char* name, QRect place, const QColor& from,
                    const QColor& to) {
    auto* picture = named(new PictureLabel(dialog), name);
    picture->setGeometry(place);
    picture->setPixmap(gradientStrip(place.size(), from, to));
    picture->lower();
    return picture;
}

}  // namespace

void setDialogFont(QWidget* dialog) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    dialog->setFont(font);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* l = named(new QLabel(text, parent), name);
    l->move(at);
    l->adjustSize();
    return l;
}

// adjustSize runs again after the font change because the bold 13-pixel face is wider than the
// dialog font that label() sized the caption with.
QLabel* heading(QWidget* parent, const char* name, const QString& text, QPoint at) {
    QLabel* l = label(parent, name, text, at);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(13);
    font.setBold(true);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, kInk);
    l->setPalette(palette);
    l->adjustSize();
    return l;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* e = named(new QLineEdit(text, parent), name);
    e->setGeometry(place);
    return e;
}

GlowButton* okButton(QWidget* parent, const QString& caption, QRect place) {
    auto* b =
        named(new GlowButton(caption, QColor(0xFF, 0xFF, 0xFF), QColor(0xC9, 0xD6, 0xF6), parent),
              "Button1");
    b->setGeometry(place);
    return b;
}

// Reads dialog->width(), so the dialog must already have its final size, which SecondaryWindow is
// given in its constructor.
PictureLabel* topStrip(QWidget* dialog, const char* name, int height) {
    return strip(dialog, name, {0, 0, dialog->width(), height}, kTitleBlue, kDialogBackground);
}

// The strip's bottom edge meets the dialog's bottom edge. For TForm6, with a height of 352 and a
// strip of 32, the strip starts at y = 320.
PictureLabel* bottomStrip(QWidget* dialog, const char* name, int height) {
    return strip(dialog, name, {0, dialog->height() - height, dialog->width(), height},
                 kDialogBackground, kSand);
}

// The assignment happens only after parseIntegerFieldText returns, so a throw leaves the setting
// untouched. For example, "12a" keeps the old value and "" stores 0.
void storeWholeNumber(const QString& text, std::int32_t& setting) {
    setting = text.isEmpty() ? 0 : parseIntegerFieldText(text.toStdString());
}

}  // namespace kvarvin::dialog_parts
