#pragma once
// The input-list band is laid out in columns 180 stage pixels wide, ten at the most: a grid page
// or a run of the free text in each.
constexpr int kListColumnWidth = 180;
constexpr int kListColumns = 10;

// The stage width that shows `columns` whole columns of the band.
constexpr int stageWidthFor(int columns) {
    return columns * kListColumnWidth;
}
