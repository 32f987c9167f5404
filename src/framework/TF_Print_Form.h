#pragma once

#include "framework/BaseForm.h"

#include <memory>

class QMenu;
class QPrinter;

// The print screen's frame: "&Visualiza" and "&Imprime" run the derived
// screen's B_VisualizaClick and B_ImprimeClick through one guard (a click
// while a report of this form runs is ignored, and the flag clears also when
// the report fails), the printer dialog with a page range, and Ctrl+L, Ctrl+P
// and Esc acting as the three buttons.
class TF_Print_Form : public framework::BaseForm {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget *owner = nullptr);
    ~TF_Print_Form() override;

    QToolButton *B_Visualiza = nullptr;
    QToolButton *B_Imprime = nullptr;
    // The printer PrintDialog1 sets up.
    QPrinter &printer() const { return *m_printer; }

protected:
    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}
    // PrintDialog1: the printer, copies and page range; false when cancelled.
    bool PrintDialog1Execute();
    // For a derived screen that adds a B_Configura button.
    void B_ConfiguraClick();
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

    // True only while a report handler of this form runs.
    bool BotaoClicado = false;
    QMenu *PopupMenu1 = nullptr;
    QAction *Visualiza1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Sair1 = nullptr;

private:
    void guardedClick(void (TF_Print_Form::*handler)());

    std::unique_ptr<QPrinter> m_printer;
};
