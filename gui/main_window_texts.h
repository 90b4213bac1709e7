/*
 * Keeps the main window's fixed captions and texts as inline constants, so every file that
 * includes this header shares one instance of each.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "calc/field_limits.h"

// The main window's own words, in one place.
namespace kvarvin::main_window_texts {

inline const QString kProductName = QStringLiteral("Кварвин");
// One caption per input page, in the books' page order; main_window_ui.cpp takes the grid ceiling
// page heading from entry 4.
inline const QStringList kTabCaptions = {
    QStringLiteral("Приступая к работе..."), QStringLiteral("Гипсокартон помещение"),
    QStringLiteral("Гипсокартон потолок"), QStringLiteral("Гипсокартон стена"),
    QStringLiteral("Потолок \"Армстронг\"")};

// Built during static initialization from the wall height field limit, so the message follows that
// limit instead of repeating its number.
inline const QString kWallHeightLimitMessage =
    QString::fromStdString(fieldLimitMessage(kWallHeightFieldLimit));

// The entries holding one space put an empty-looking line between the others.
inline const QStringList kContactLines = {
    QStringLiteral("Всегда рады ответить на любые вопросы - "),
    QStringLiteral(" "),
    QStringLiteral("Скайп - kvarvin.support"),
    QStringLiteral(" "),
    QStringLiteral("Телеграм - @kvarvin_support"),
    QStringLiteral(" "),
    QStringLiteral("e-mail: support@kvarvin.ru"),
    QStringLiteral(" "),
    QStringLiteral("Спрашивайте на сайтах - "),
    QStringLiteral("www.kvarvin.ru"),
    QStringLiteral("forum.kvarvin.ru"),
};

inline const QStringList kSettingsHelpLines = {
    QStringLiteral("Настройки:"),
    QStringLiteral(" "),
    QStringLiteral("Зелёная шестеренка - основные настройки программы"),
    QStringLiteral(" "),
    QStringLiteral("Коричневая шестеренка - настройки стоимости"),
    QStringLiteral(" "),
    QStringLiteral("Остальные настройки - потолков армстронг, размеров окон и дверей"),
    QStringLiteral(" "),
    QStringLiteral("смотрите на соответствующих вкладках"),
    QStringLiteral(" "),
};

inline const QString kEstimateStartText = QStringLiteral(
    "Здесь появится смета.\n"
    " \n"
    "Посчитайте материалы на одной из вкладок слева и нажмите «Прибавить» - "
    "они добавятся в смету вместе с ценами.\n"
    " \n"
    "«Вычесть» убирает последний расчёт из сметы.");

// %1 is for QString::arg, which fills in the page that could not be found.
inline const QString kGuideMissingPage =
    QStringLiteral("<p>Страница руководства не найдена:</p><p>%1</p>");

}  // namespace kvarvin::main_window_texts
