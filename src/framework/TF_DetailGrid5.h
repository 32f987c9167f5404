#pragma once

#include "framework/DetailGridForm.h"

// The record form of the later generation: "&Novo", "&Grava" and the close
// question first make any control being typed in finish (its exit handler
// runs once); Novo and Grava are fixed; the border is fixed; FirstTabField is
// the first control in tab order unless the derived form sets it; sub-grids
// sort by a title click.
class TF_DetailGrid5 : public framework::DetailGridForm {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *owner = nullptr);

    // The answer a caller gives instead of asking: 6 is Yes.
    static constexpr int mrYes = 6;

    // Deletes the current row of MTable after the question "Deseja excluir
    // registro?", or without asking when Pergunta is false and Retorno is Yes.
    void ExcluiRegistro(db::Query *MTable, bool Pergunta = true, int Retorno = 0);
    void Novo() final;
    void Grava() final;
    // A click on a sub-grid's column title: sorts its query ascending by the column.
    void CliqueTitulo(ui::DataGrid *grid, int column);
};
