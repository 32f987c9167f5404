#pragma once

#include "framework/DetailGridForm.h"

// The record form of the first generation: a save first makes the edit box
// being typed in write its value and run its exit handler once; Novo and
// Grava may be replaced by a derived form; the window is sizeable; a derived
// form sets FirstTabField, as a rule in its own show logic.
class TF_DetailGrid2 : public framework::DetailGridForm {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget *owner = nullptr);

    // Deletes the current row of MTable after the question "Deseja excluir registro?".
    void ExcluiRegistro(db::Query *MTable);
};
