/*
 * Builds every window of one run and wires them together. The main window is built first because
 * every other window is handed a part of it: its settings, its tab set, its inputs or its
 * irregular room shape. The main window then receives the secondary windows, plus a function that
 * replaces the drawing window each time it is called. On destruction the windows are released one
 * by one with the main window last, and the file also sets the application's fonts.
 */
#include "gui/program_windows.h"

#include <QApplication>
#include <QFont>

#include "gui/widgets.h"

namespace kvarvin {

ProgramWindows::ProgramWindows(const ProgramFolders& folders, PlatformServices& platform,
                               TForm1::PageBuilding building)
    : platform_(platform),
      folders_(folders),
      form1_(std::make_unique<TForm1>(folders, platform, building)),
      form2_(std::make_unique<TForm2>(form1_->state().settings, folders.data, platform)),
      form3_(std::make_unique<TForm3>(
          platform, [this] { form1_->addLastResultUpToSlot21(); },
          [this] { return form1_->AdvOfficeTabSet->currentIndex(); })),
      form4_(makeDrawingWindow()),
      form6_(std::make_unique<TForm6>(form1_->state().settings, *form1_->AdvOfficeTabSet,
                                      folders.shipped, platform)),
      form7_(std::make_unique<TForm7>(form1_->state().settings, platform)),
      form8_(std::make_unique<TForm8>(form1_->state().settings, platform)),
      form9_(std::make_unique<TForm9>(form1_->state().irregularShape, folders.shipped, platform)) {
    // Each call to this factory builds a new drawing window first, and assigning it to form4_ then
    // destroys the previous one, so the main window must take the returned reference anew and
    // never keep an old one.
    form1_->attachWindows({form2_.get(), form6_.get(), form7_.get(), form8_.get(), form9_.get(),
                           form3_.get(), [this]() -> TForm4& {
                               form4_ = makeDrawingWindow();
                               return *form4_;
                           }});
}

// The new window reads the main window's measurement inputs and drawingContent_, which this object
// owns, so the content's lines are kept when one drawing window replaces another.
std::unique_ptr<TForm4> ProgramWindows::makeDrawingWindow() {
    return std::make_unique<TForm4>(platform_, folders_, drawingContent_, form1_->state().inputs,
                                    [this] { form1_->Image24->show(); });
}

// The secondary windows hold references into the main window's state, such as its settings and tab
// set, so they are released before form1_.
ProgramWindows::~ProgramWindows() {
    form9_.reset();
    form8_.reset();
    form7_.reset();
    form6_.reset();
    form4_.reset();
    form3_.reset();
    form2_.reset();
    form1_.reset();
}

// A substitute is used only when the named face is not installed, so each name falls back to
// Liberation and then to DejaVu; the application font asks for Tahoma at 13 pixels and goes
// through the same list.
void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // The settings dialogs' headings are laid out for a face as narrow as this one.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    QApplication::setFont(font);
}

}  // namespace kvarvin
