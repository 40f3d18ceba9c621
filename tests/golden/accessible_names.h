// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader announces for each field, button and radio button of the main window,
// and for the schematic: the labels beside a field, a button's caption, the picture's hint, as
// a reader of the window would say them. Each front end checks its window against this table.

#include <array>
#include <string_view>

namespace tubepi::golden {

struct AccessibleName {
    std::string_view control;
    std::string_view name;
};

inline constexpr std::array<AccessibleName, 45> kAccessibleNames{{
    {"Edit1", "Анодное напрежение Ua"},
    {"Edit2", "Анодны ток Ia"},
    {"Edit36", "Q"},
    {"Edit3", "Товарное сопр. Rl"},
    {"Edit4", "Выходящая мощность PA"},
    // The band table: band, then column heading.
    {"Edit30", "1.8 Мгх. C 1"}, {"Edit31", "1.8 Мгх. C 2"}, {"Edit32", "1.8 Мгх. L"},
    {"Edit5", "3.5 Мгх. C 1"}, {"Edit6", "3.5 Мгх. C 2"}, {"Edit7", "3.5 Мгх. L"},
    {"Edit8", "7.00 Мгх. C 1"}, {"Edit9", "7.00 Мгх. C 2"}, {"Edit10", "7.00 Мгх. L"},
    {"Edit11", "14 Мгх. C 1"}, {"Edit12", "14 Мгх. C 2"}, {"Edit13", "14 Мгх. L"},
    {"Edit14", "18 Мгх. C 1"}, {"Edit15", "18 Мгх. C 2"}, {"Edit16", "18 Мгх. L"},
    {"Edit17", "21 Мгх. C 1"}, {"Edit18", "21 Мгх. C 2"}, {"Edit19", "21 Мгх. L"},
    {"Edit20", "24.7 Мгх. C 1"}, {"Edit21", "24.7 Мгх. C 2"}, {"Edit22", "24.7 Мгх. L"},
    {"Edit23", "28 Мгх. C 1"}, {"Edit24", "28 Мгх. C 2"}, {"Edit25", "28 Мгх. L"},
    {"Edit33", "50 Мгх. C 1"}, {"Edit34", "50 Мгх. C 2"}, {"Edit35", "50 Мгх. L"},
    // The coil section.
    {"Edit26", "Индуктивность L"},
    {"Edit27", "Длина намотки"},
    {"Edit28", "Диаметр намотки"},
    {"Edit29", "Количество витков L"},
    // Buttons, radio buttons and the picture.
    {"BitBtn1", "ВЬIЧИСЛИТЬ"},
    {"BitBtn2", "СТЕРЕТЬ !"},
    {"BitBtn3", "ВЬIХОД"},
    {"BitBtn4", "ВЬIЧИСЛИТЬ"},
    {"BitBtn5", "СТЕРЕТЬ !"},
    {"RadioButton1", "Клас АВ"},
    {"RadioButton2", "Клас В"},
    {"RadioButton3", "Клас С"},
    {"Image1", "Схема П-фильтра с выходом 50 ом"},
}};

}  // namespace tubepi::golden
