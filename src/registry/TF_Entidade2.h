#pragma once

#include "framework/TF_EntryGrid2.h"

#include <QVariant>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace db {
class DataSource;
class Query;
} // namespace db

// "Entidade": the registry's list. The role boxes and "Ativas"/"Inativas"
// choose the entities listed, a field, an operator and a typed value narrow
// them (the value is bound, the field one of the list's own), a title click
// sorts; "&Novo", "&Altera" and "&Exclui" follow the session's restrictions,
// "&Pré Cadastros" shows for users allowed to make pre-registrations
// effective. The list is read in batches as the grid scrolls.
//
// The entity detail is opened through registry::openEntityDetail.
class TF_Entidade2 : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2(QWidget *owner = nullptr);
    ~TF_Entidade2() override;

    // The list's batch: rows read at a time as the grid scrolls.
    static constexpr int fetchBatch = 100;

    db::Query *qryEntidades = nullptr;
    db::DataSource *dsEntidades = nullptr;
    db::Query *qryExcluiEntidade = nullptr;
    db::Query *Q_PermissaoUsuario = nullptr;
    db::Query *Q_Tipo_Entidade = nullptr;
    ui::DataGrid *ListaEntidades = nullptr;

    QComboBox *ComboBox1 = nullptr; // "&Campo"
    QComboBox *ComboBox2 = nullptr; // "&Operador"
    QLineEdit *Word_Search = nullptr;
    QAction *Pesquisar1 = nullptr; // Enter in Word_Search
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;
    QPushButton *B_Pesquisa = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *ckTodas = nullptr;
    // CheckBox1 ... CheckBox8 and cbxTerceiro, in the order of the role table.
    std::array<QCheckBox *, 9> roleBoxes{};
    QGroupBox *cxRGAtivas = nullptr;
    QRadioButton *rbAtivas = nullptr;
    QRadioButton *rbInativas = nullptr;
    QToolButton *B_PreCadastro = nullptr;
    QAction *PreCadastro1 = nullptr;

    bool alterandoCliente = false;
    bool isNovoCliente = false;

    // The fields the search offers, in the order of "&Campo".
    static QStringList searchFields();

    // Finds the entity without showing the form: runs the show logic, then
    // the search "id_entidade" "=" id over every role, active first, then
    // inactive. True with the entity as the list's current row; when none has
    // the id, a warning and false.
    bool locate(const QVariant &idEntidade);

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void retranslateUi() override;

private:
    void buildSearchBar(QWidget *parent);
    void buildRoleFilter(QWidget *parent);
    void layoutToolbar(bool preCadastro);
    void readRoleTypes();
    // Role parameters and "ativa" from the boxes; "Todas" follows the boxes.
    void setFilterParameters();
    void refresh();
    void todasClicked();
    void pesquisa();
    void sortByTitle(int column);
    void preCadastroClick();

    QString m_statement; // qryEntidades' text as built
    std::array<qlonglong, 9> m_roleIds{};
    QFrame *m_preCadastroDivider = nullptr;
    QList<QWidget *> m_dividers;
    bool m_savePreferences = true;
    bool m_shownOnce = false;
};
