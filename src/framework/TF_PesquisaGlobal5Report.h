#pragma once

#include "framework/TF_PesquisaGlobal5.h"

#include <QStringList>

#include <optional>

class QCheckBox;

// The call parameters of TF_PesquisaGlobal5Report, as a reset leaves them.
struct TParametrosPesquisa {
    QString Sql;
    // 1-based column returned, counted without the SEL column.
    QVariant ResultField = 1;
    // 1-based items of the column and operator lists preselected ("Contendo").
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    // The list's active-flag field (1 and 0); empty: a field named ATIVO, if any.
    QString nomeCampoAtivo;
    // This dialog always shows its search bar.
    pgStyle Style = pgWordSearch;
    // Several rows chosen through a check-box column: the statement's first
    // field is then the mark SEL (0 or 1).
    bool utilizaMultiplasSelecao = false;
};

// The report variant of TF_PesquisaGlobal5: an active/inactive filter when the
// list has an active flag (inactive rows in red), optional multiple selection,
// and a list of values (as text) for an answer. It opens with a search at once.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *owner = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    QWidget *pnlMultiplasSelecao = nullptr;
    QToolButton *b_SelecionarTodos = nullptr;
    QToolButton *b_DesmarcarTodos = nullptr;
    QToolButton *b_InverterSelecao = nullptr;
    QWidget *pnlAtivo = nullptr;
    QCheckBox *chkAtivos = nullptr;
    QCheckBox *chkInativos = nullptr;

    // The chosen rows' values of the result column; none when the user
    // cancelled or the list failed (the error is reported). The parameters
    // are reset afterwards in every case.
    std::optional<QStringList> Open();

protected:
    QList<ui::GridColumn> gridColumns() override;
    void search() override;
    void gridDoubleClicked() override;
    void retranslateUi() override;

private:
    enum class Mark { All, None, Invert };
    std::optional<QStringList> run();
    void resetParameters();
    void mark(Mark how);
    void setMark(int row, bool on);
    QStringList chosenValues();
    bool activeFilterShown() const { return !m_activeField.isEmpty(); }
    QString activeFieldOf(const QString &named) const;

    QString m_activeField; // as the list reports it
    bool m_multi = false;
    bool m_acceptedAtOnce = false;
};

// Freed with its owner, not by LibExit: the variable forgets it then.
extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
