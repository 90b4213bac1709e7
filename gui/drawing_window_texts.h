/*
 * Holds the drawing window's visible words as C++17 inline constants, so each file that includes
 * the header shares one QString per text. The menu and button captions are read when the window's
 * controls are built. The texts with %1 are templates that take their detail through QString::arg
 * before they are shown; unfilled, the %1 would show as it is.
 */
#pragma once

#include <QString>

// The drawing window's own words.
namespace kvarvin::drawing_window_texts {

inline const QString kCaption = QStringLiteral("Кварвин + (чертеж)");
inline const QString kFileMenu = QStringLiteral("Файл");
inline const QString kSaveDrawingAs = QStringLiteral("сохранить чертеж как");
inline const QString kPictureMenu = QStringLiteral("Изображение");
inline const QString kOriginalScale = QStringLiteral("Исходный масштаб");
// The caption of the Shrink item in the picture menu.
inline const QString kShrink = QStringLiteral("1/1.15");
inline const QString kWindow = QStringLiteral("Окно");
inline const QString kProgramPage = QStringLiteral("Страница программы");
inline const QString kAbout = QStringLiteral("о программе");
inline const QString kSaveAs = QStringLiteral("Сохранить как");
inline const QString kProductCaption = QStringLiteral("Кварвин");

inline const QString kAskAuthor = QStringLiteral("Задать вопрос автору!");
inline const QString kDownload = QStringLiteral("Скачать");
inline const QString kHomePage = QStringLiteral("Главная страница");
inline const QString kVkontakte = QStringLiteral("Вконтакте");
inline const QString kUpdateNotice =
    QStringLiteral("Внимание! Ваша версия программы не самая новая! ");
inline const QString kDonationHint =
    QStringLiteral("Поблагодарить авторов переводом любой небольшой суммы!");

// A filter in the form Qt file dialogs read: the description, then the file pattern in brackets.
inline const QString kJpegFilter = QStringLiteral("JPEG Image File (*.jpg)");
// %1 is replaced through QString::arg.
inline const QString kSaveFailed =
    QStringLiteral("Чертеж не сохранен: не удалось записать файл «%1».");
inline const QString kNothingToSave = QStringLiteral("Чертеж не сохранен: чертежа нет.");
// %1 takes the reason the drawing failed.
inline const QString kDrawingFailed = QStringLiteral("Чертеж не построен: %1");

}  // namespace kvarvin::drawing_window_texts
