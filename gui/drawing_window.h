#pragma once

#include <QImage>
#include <QScrollArea>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "calc/measurement_inputs.h"
#include "core/program_folders.h"
#include "drawing/working_drawing.h"
#include "gui/drawing_content.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace kvarvin {

class PictureLabel;
class PlatformServices;
class RemotePageView;

// A drawing surface of the window. It shows its picture pixel for pixel; when the control is
// made smaller than the picture and the surface stretches, the whole picture is shown reduced
// with its proportions kept. Its popup menu offers "Сохранить как".
class DrawingSurface : public QWidget {
    Q_OBJECT
  public:
    DrawingSurface(const char* name, bool stretch, QWidget* parent);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    QAction* saveAsAction() const { return saveAs_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QImage picture_;
    QImage reduced_;  // the picture fitted to the control, made on demand
    bool stretch_;
    QMenu* menu_;
    QAction* saveAs_;
};

// The scrolled client area: vertical only, the mouse wheel moves it 20 pixels a notch.
class DrawingScrollBox : public QScrollArea {
    Q_OBJECT
  public:
    explicit DrawingScrollBox(QWidget* parent);
    void scrollByWheel(int angleDelta);

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    int pendingAngle_ = 0;
};

// The scaled working drawing of the last calculation, with the content around it. A new
// window is made for every calculation that shows a drawing; the drawing is made once, when
// the window is shown, and never again on resizing, scrolling or zooming.
class TForm4 : public QWidget {
    Q_OBJECT
  public:
    // The content folder is read from the user's folder, the window's own picture from the
    // shipped one. `content` keeps the content file's lines from one window to the
    // next; `currentInputs` are the main window's live measurements ("Исходный масштаб" reads
    // them); `announceNewVersion` shows the main window's new-version picture.
    TForm4(PlatformServices& platform, const ProgramFolders& folders, DrawingContent& content,
           const MeasurementInputs& currentInputs, std::function<void()> announceNewVersion);
    ~TForm4() override;

    // The show sequence for a calculation: sizes, content file, the drawing and what surrounds
    // it; the window opens at `place` (screen), kept where its title can be reached.
    void showDrawing(const DrawingJob& job, bool contentRefreshFailed, QPoint place);

    // Commands of the menus.
    void saveSurfaceAs(DrawingSurface* surface);  // "сохранить чертеж как", "Сохранить как"
    void shrink();                                // "1/1.15"
    void restoreScale();                          // "Исходный масштаб"
    void writeProductCaption();  // "о программе"

    // Controls, named as the rest of the program and the tests know them.
    QMenuBar* MainMenu1 = nullptr;
    QAction *SaveDrawingAs = nullptr, *OriginalScale = nullptr, *Shrink = nullptr;
    QAction *MaximizeWindow = nullptr, *ProgramPage = nullptr, *About = nullptr;
    DrawingScrollBox* ScrollBox = nullptr;
    QWidget* Client = nullptr;  // the scrolled area that holds every control below
    DrawingSurface *Image1 = nullptr, *Image3 = nullptr;
    QLabel* DrawingNote = nullptr;  // shown in place of a drawing that cannot be made
    QFrame* Panel1 = nullptr;
    RemotePageView* WebBrowser1 = nullptr;
    PictureLabel *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr, *Image11 = nullptr;
    PictureLabel *Image8 = nullptr, *Image12 = nullptr, *Image13 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr;
    PictureLabel* Label2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QPushButton *Button6 = nullptr, *Button7 = nullptr;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ensureCreated();
    void createUi();  // drawing_window_ui.cpp
    void connectControls();
    // The show sequence, in its order.
    void placeWebPanel(bool contentRefreshFailed);
    void applySizes();
    void scrollToTop();
    void placeBelowDrawing();
    void readContent();
    void makeDrawing();
    void placePeripheralContent(const std::function<void(const QImage&, int, int, int)>& blend);
    void showNote(const QString& text);

    void FormActivate();
    void openContentAddress(int line, bool withClick);
    void openAddressWithClick(const QString& address);
    void showPicture(PictureLabel* picture, const QString& file, QRect place);
    void updateScrollRange();
    QString shippedFile(const char* name) const;
    QString contentFile(const char* name) const;

    PlatformServices& platform_;
    ProgramFolders folders_;
    DrawingContent& content_;
    const MeasurementInputs& currentInputs_;
    std::function<void()> announceNewVersion_;
    bool created_ = false;
    bool shown_ = false;
    DrawingJob job_;
    DrawingLayout layout_;
    std::optional<CalendarDate> newestVersionDate_;
    bool peripheralPlaced_ = false;
};

}  // namespace kvarvin
