#pragma once

namespace ui {
class DataGrid;
}

// Sorts a grid's query by the field of the clicked column: the statement's
// own ORDER BY (found outside comments, literals, quoted names and
// parentheses) is replaced, or one is added; its WHERE stays. Clicks on the
// same title alternate ascending and descending; another title starts
// ascending. When the sorted statement fails, "Erro no filtro!" is shown, the
// old statement is opened again and the click ends silently.
void OrdenarPorTitulo(ui::DataGrid *grid, int column);
