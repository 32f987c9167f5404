#pragma once

namespace ui {
class DataGrid;
}

namespace framework {

class PageFrameReport;

// What both listing forms add to their page frame: the grey column-header
// band ColumnHeaderBand1 and the detail band DetailBand1, a line over the
// footer in place of the two rules.
void prepareListing(PageFrameReport &report);

// One printed column per visible grid column, in grid order: a bold title in
// the column header and the field in the detail, each 10 pixels after the
// one before, as wide as the grid column, numbers right-aligned. The first
// column that does not fit portrait turns the page to landscape once (the
// footer's date and page texts move 328 pixels right); a column that does
// not fit landscape is left out and the next ones are still tried. The rows
// are read without moving the grid's current row. Without a dataset the
// listing stays an empty frame.
void buildListing(PageFrameReport &report, ui::DataGrid *grid);

} // namespace framework
