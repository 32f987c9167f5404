// "Fornecimento": the families and groups the supplier delivers and, for the
// family/group chosen, its materials. Every row is written at once inside the
// open transaction; the loop that adds all materials commits after each row.
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "framework/OrdenarPorTitulo.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Grupo.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Grupo_Adiciona.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Material.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The outer joins keep a link in the list even when its family or group has no matching record;
// the description is then null. A group is matched by family and group code together. GF.* also
// brings CODIGO_FORNECEDOR, which the afterScroll handler passes on to the materials list.
const char *const sqlGrupoFornecedor =
    "SELECT GF.*, F.NOME AS DESCRICAO_FAMILIA, G.NOME AS DESCRICAO_GRUPO\n"
    "  FROM KAVRA_MAT.GRUPO_FORNECEDOR GF\n"
    "  LEFT JOIN KAVRA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = GF.CODIGO_FAMILIA\n"
    "  LEFT JOIN KAVRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = GF.CODIGO_FAMILIA AND G.CODIGO_GRUPO = GF.CODIGO_GRUPO\n"
    " WHERE GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    " ORDER BY GF.CODIGO_FAMILIA, GF.CODIGO_GRUPO";

// The parameters carry the view's column names, which differ from those of the families list:
// CODIGO_FAMILIA there feeds CODIGO_FAMILIA_MATERIAL here. A null parameter matches no row, which
// is how the list is emptied when there is no family.
const char *const sqlFornecimento =
    "SELECT V.*\n"
    "  FROM KAVRA_MAT.V_MATERIAL_FORNECEDOR V\n"
    " WHERE V.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND V.CODIGO_FAMILIA_MATERIAL = :CODIGO_FAMILIA_MATERIAL\n"
    "   AND V.CODIGO_GRUPO_MATERIAL = :CODIGO_GRUPO_MATERIAL\n"
    " ORDER BY V.CODIGO_MATERIAL";

// The materials of a family and group the supplier is not linked with yet.
const char *const sqlExisteMaterial =
    "SELECT M.NOME, M.CODIGO_MATERIAL, M.CODIGO_UNIDADE_MEDIDA\n"
    "  FROM KAVRA_MAT.MATERIAL M\n"
    " WHERE M.CODIGO_FAMILIA = :CODIGO_FAMILIA\n"
    "   AND M.CODIGO_GRUPO = :CODIGO_GRUPO\n"
    "   AND NOT EXISTS (SELECT 1 FROM KAVRA_MAT.MATERIAL_FORNECEDOR MF\n"
    "                    WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "                      AND MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL)\n"
    " ORDER BY M.CODIGO_MATERIAL";

// Removes one link by its full key. The family, the group and their materials are not touched;
// ExcluiFamiliaGrupoClick checks beforehand that no material of the supplier depends on the link.
const char *const sqlDelGrupoFornecedor =
    "DELETE FROM KAVRA_MAT.GRUPO_FORNECEDOR\n"
    " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND CODIGO_FAMILIA = :CODIGO_FAMILIA\n"
    "   AND CODIGO_GRUPO = :CODIGO_GRUPO";

// Whether the supplier has materials of the family and group.
const char *const sqlMateriaisDoGrupo =
    "SELECT COUNT(*)\n"
    "  FROM KAVRA_MAT.MATERIAL_FORNECEDOR MF\n"
    "  JOIN KAVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
    " WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND M.CODIGO_FAMILIA = :CODIGO_FAMILIA\n"
    "   AND M.CODIGO_GRUPO = :CODIGO_GRUPO";

// Whether the family and group have any material at all.
const char *const sqlGrupoTemMaterial =
    "SELECT COUNT(*) FROM KAVRA_MAT.MATERIAL M\n"
    " WHERE M.CODIGO_FAMILIA = :CODIGO_FAMILIA AND M.CODIGO_GRUPO = :CODIGO_GRUPO";

// Used once for each row when all the materials of a group are added; AdicionaMaterialClick binds
// the five values anew on each pass.
const char *const sqlInsereMaterial =
    "INSERT INTO KAVRA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL,\n"
    "       CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)\n"
    "VALUES (:SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA,\n"
    "        :CODIGO_MATERIAL_FORNECEDOR)";

// The chosen codes travel as one bound array, never as statement text.
const char *const sqlExcluiMateriais =
    "DELETE FROM KAVRA_MAT.MATERIAL_FORNECEDOR\n"
    " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND CODIGO_MATERIAL = ANY (CAST(:CODIGOS AS NUMERIC[]))";

// The columns a search box looks in: the field and whether it holds a code.
struct ColunaPesquisa {
    // The dataset field that localiza compares with the typed text.
    const char *campo;
    // True limits the search box to digits while this column is chosen.
    bool codigo;
};
// The position is the combo box index, so the order must match the items made in criaFornecimento
// and the captions set in retraduzFornecimento. Index 2, for example, must be the group code in
// all three.
constexpr ColunaPesquisa colunasFamiliaGrupo[] = {
    {"CODIGO_FAMILIA", true}, {"DESCRICAO_FAMILIA", false}, {"CODIGO_GRUPO", true}, {"DESCRICAO_GRUPO", false}};
// Index 0 is the code and index 1 the name, in the same order as the captions of
// cbPesquisaMaterial.
constexpr ColunaPesquisa colunasMaterial[] = {{"CODIGO_MATERIAL", true}, {"NOME", false}};

// A grid's context menu items answer their keys while the grid has the
// focus, before the form's own shortcuts and the grid's use of Enter.
class TeclasDaLista : public QObject {
public:
    // The grid is both the parent and the watched object, so the filter lives exactly as long as
    // the grid and needs no pointer kept elsewhere.
    explicit TeclasDaLista(QWidget *grid) : QObject(grid) { grid->installEventFilter(this); }

protected:
    // Qt sends a ShortcutOverride before it looks for shortcuts. Accepting it makes the key arrive
    // as an ordinary KeyPress, and that second event triggers the item. Handling only one of the
    // two would let another shortcut take the key or would trigger nothing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        int code = key->key();
        // The keypad's Enter is a separate key in Qt; it is treated as Return so that both open
        // the modify dialog.
        if (code == Qt::Key_Enter)
            code = Qt::Key_Return;
        // The keypad flag is removed because it would make the comparison fail: Ctrl with the
        // keypad's Delete must equal plain Ctrl+Delete.
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(code)));
        for (QAction *item : static_cast<QWidget *>(watched)->actions()) {
            // Items without a key, such as miAdicionaTodos, are passed over, and so are disabled
            // ones.
            if (!item->isEnabled() || item->shortcut().isEmpty() || item->shortcut() != pressed)
                continue;
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            else
                item->trigger();
            // Returning true keeps the event from the grid, so Enter does not also do what the
            // grid does with it.
            return true;
        }
        // A key that belongs to no item goes on to the grid as usual.
        return false;
    }
};

// Makes a menu item that does nothing by itself: it clicks the button, so the button's handler and
// enabled state decide for both. The grid owns the item, and the connection ends if the button is
// destroyed.
QAction *itemDeMenu(QWidget *grid, const char *name, const QKeySequence &key, QToolButton *button)
{
    auto *item = new QAction(grid);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(key);
    // The shortcut counts only while the grid itself has the focus, so both grids can use Insert,
    // Return and Ctrl+Delete without clashing.
    item->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(item, &QAction::triggered, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    grid->addAction(item);
    return item;
}

// The first row whose column starts with the text, case aside.
void localiza(db::Query &q, const char *campo, const QString &texto)
{
    // With a closed or empty list, or no text, the current row stays where it is.
    if (!q.active() || q.isEmpty() || texto.isEmpty())
        return;
    const int indice = q.fieldIndex(QLatin1String(campo));
    if (indice < 0)
        return;
    // Loads the remaining rows first, since the match may lie beyond those fetched so far and
    // recordCount must cover them all.
    q.fetchAll();
    for (int row = 0; row < q.recordCount(); ++row) {
        // Codes are compared as text too: over 1, 2, 12 and 120 in that order, typing 1 stops at
        // 1, and 12 stops at 12 and not at 120. With no match the current row does not move.
        if (q.valueAt(row, indice).toString().startsWith(texto, Qt::CaseInsensitive)) {
            q.setCurrentRow(row);
            return;
        }
    }
}

} // namespace

// Builds the whole page in steps that depend on one another: the queries, the two lists with their
// buttons, the connections, and last the handlers that chain the lists. Nothing is opened here;
// abreFornecimento does that. Titles and captions stay blank until retraduzFornecimento.
void TF_Entidade2_Fornecedor::criaFornecimento()
{
    // The screen owns each query, so none of them is deleted by hand.
    const auto query = [this](const char *name, const char *sql) {
        auto *q = new db::Query(this);
        q->setObjectName(QLatin1String(name));
        q->setSql(QString::fromUtf8(sql));
        return q;
    };
    qryGrupoFornecedor = query("qryGrupoFornecedor", sqlGrupoFornecedor);
    dsGrupoFornecedor = new db::DataSource(this, qryGrupoFornecedor);
    dsGrupoFornecedor->setObjectName(QStringLiteral("dsGrupoFornecedor"));
    qryFornecimento = query("qryFornecimento", sqlFornecimento);
    dsFornecimento = new db::DataSource(this, qryFornecimento);
    dsFornecimento->setObjectName(QStringLiteral("dsFornecimento"));
    Q_ExisteMaterial = query("Q_ExisteMaterial", sqlExisteMaterial);

    QWidget *page = tsFornecimento;
    auto *familias = new QGroupBox(page);
    familias->setObjectName(QStringLiteral("gbFamiliaGrupo"));
    auto *modelFamilias = new ui::DatasetModel(qryGrupoFornecedor, this);
    // retraduzFornecimento sets the titles by position, so a column added or moved here needs the
    // same change there.
    modelFamilias->setColumns({
        ui::GridColumn{QStringLiteral("CODIGO_FAMILIA"), QString(), 70, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("DESCRICAO_FAMILIA"), QString(), 260},
        ui::GridColumn{QStringLiteral("CODIGO_GRUPO"), QString(), 70, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("DESCRICAO_GRUPO"), QString(), 260},
    });
    grdFamiliaGrupo = new ui::DataGrid(familias);
    grdFamiliaGrupo->setObjectName(QStringLiteral("grdFamiliaGrupo"));
    grdFamiliaGrupo->setDatasetModel(modelFamilias);

    auto *pesquisaFamilias = new QGroupBox(familias);
    pesquisaFamilias->setObjectName(QStringLiteral("gbPesquisaFamiliaGrupo"));
    cbPesquisaFamiliaGrupo = new QComboBox(pesquisaFamilias);
    cbPesquisaFamiliaGrupo->setObjectName(QStringLiteral("cbPesquisaFamiliaGrupo"));
    // Four blank items make room for the captions that setItemText fills later; it changes
    // existing items and adds none.
    cbPesquisaFamiliaGrupo->addItems({QString(), QString(), QString(), QString()});
    edtPesquisaFamiliaGrupo = new QLineEdit(pesquisaFamilias);
    edtPesquisaFamiliaGrupo->setObjectName(QStringLiteral("edtPesquisaFamiliaGrupo"));
    auto *lp = new QHBoxLayout(pesquisaFamilias);
    lp->addWidget(cbPesquisaFamiliaGrupo);
    lp->addWidget(edtPesquisaFamiliaGrupo, 1);

    btnAdicionaFamiliaGrupo = registry::novoBotaoLista(familias, "btnAdicionaFamiliaGrupo", QStyle::SP_FileDialogNewFolder);
    btnModificaFamiliaGrupo = registry::novoBotaoLista(familias, "btnModificaFamiliaGrupo", QStyle::SP_FileDialogDetailedView);
    btnExcluiFamiliaGrupo = registry::novoBotaoLista(familias, "btnExcluiFamiliaGrupo", QStyle::SP_TrashIcon);
    btnAdicionaTodos = registry::novoBotaoLista(familias, "btnAdicionaTodos", QStyle::SP_DialogYesButton);
    auto *bf = new QHBoxLayout;
    for (QToolButton *b : {btnAdicionaFamiliaGrupo, btnModificaFamiliaGrupo, btnExcluiFamiliaGrupo, btnAdicionaTodos})
        bf->addWidget(b);
    bf->addStretch();
    auto *lf = new QVBoxLayout(familias);
    lf->addWidget(pesquisaFamilias);
    lf->addLayout(bf);
    lf->addWidget(grdFamiliaGrupo, 1);

    auto *materiais = new QGroupBox(page);
    materiais->setObjectName(QStringLiteral("gbMaterial"));
    auto *modelMateriais = new ui::DatasetModel(qryFornecimento, this);
    // Five columns, titled by position in retraduzFornecimento.
    modelMateriais->setColumns({
        ui::GridColumn{QStringLiteral("CODIGO_MATERIAL"), QString(), 80, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("NOME"), QString(), 260},
        ui::GridColumn{QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"), QString(), 110},
        ui::GridColumn{QStringLiteral("DESCRICAO"), QString(), 240},
        ui::GridColumn{QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), 50},
    });
    grdMaterial = new ui::DataGrid(materiais);
    grdMaterial->setObjectName(QStringLiteral("grdMaterial"));
    grdMaterial->setDatasetModel(modelMateriais);
    // Several rows can be marked so that ExcluiMaterialClick can delete them in one go.
    grdMaterial->setMultiSelect(true);

    auto *pesquisaMateriais = new QGroupBox(materiais);
    pesquisaMateriais->setObjectName(QStringLiteral("gbPesquisaMaterial"));
    cbPesquisaMaterial = new QComboBox(pesquisaMateriais);
    cbPesquisaMaterial->setObjectName(QStringLiteral("cbPesquisaMaterial"));
    cbPesquisaMaterial->addItems({QString(), QString()});
    edtPesquisaMaterial = new QLineEdit(pesquisaMateriais);
    edtPesquisaMaterial->setObjectName(QStringLiteral("edtPesquisaMaterial"));
    auto *lpm = new QHBoxLayout(pesquisaMateriais);
    lpm->addWidget(cbPesquisaMaterial);
    lpm->addWidget(edtPesquisaMaterial, 1);

    btnAdicionaMaterial = registry::novoBotaoLista(materiais, "btnAdicionaMaterial", QStyle::SP_FileDialogNewFolder);
    btnModificaMaterial = registry::novoBotaoLista(materiais, "btnModificaMaterial", QStyle::SP_FileDialogDetailedView);
    btnExcluiMaterial = registry::novoBotaoLista(materiais, "btnExcluiMaterial", QStyle::SP_TrashIcon);
    auto *bm = new QHBoxLayout;
    for (QToolButton *b : {btnAdicionaMaterial, btnModificaMaterial, btnExcluiMaterial})
        bm->addWidget(b);
    bm->addStretch();
    auto *lm = new QVBoxLayout(materiais);
    lm->addWidget(pesquisaMateriais);
    lm->addLayout(bm);
    lm->addWidget(grdMaterial, 1);

    auto *divisor = new QSplitter(Qt::Vertical, page);
    divisor->setObjectName(QStringLiteral("splFornecimento"));
    divisor->addWidget(familias);
    divisor->addWidget(materiais);
    // The page must already have a layout when this method runs, since it is used here without
    // being created.
    page->layout()->addWidget(divisor);

    // The buttons, their context menu items and the grids' double-clicks.
    const auto liga = [this](QToolButton *b, void (TF_Entidade2_Fornecedor::*handler)()) {
        onClick(b, [this, handler] { (this->*handler)(); });
    };
    // Button clicks are the single way into these handlers: the menu items, their keys and the
    // double-clicks all end in a click on the button.
    liga(btnAdicionaFamiliaGrupo, &TF_Entidade2_Fornecedor::AdicionaFamiliaGrupoClick);
    liga(btnModificaFamiliaGrupo, &TF_Entidade2_Fornecedor::ModificaFamiliaGrupoClick);
    liga(btnExcluiFamiliaGrupo, &TF_Entidade2_Fornecedor::ExcluiFamiliaGrupoClick);
    liga(btnAdicionaTodos, &TF_Entidade2_Fornecedor::AdicionaTodosClick);
    liga(btnAdicionaMaterial, &TF_Entidade2_Fornecedor::AdicionaMaterialClick);
    liga(btnModificaMaterial, &TF_Entidade2_Fornecedor::ModificaMaterialClick);
    liga(btnExcluiMaterial, &TF_Entidade2_Fornecedor::ExcluiMaterialClick);
    itemDeMenu(grdFamiliaGrupo, "miAdicionaFamiliaGrupo", Qt::Key_Insert, btnAdicionaFamiliaGrupo);
    itemDeMenu(grdFamiliaGrupo, "miModificaFamiliaGrupo", Qt::Key_Return, btnModificaFamiliaGrupo);
    itemDeMenu(grdFamiliaGrupo, "miExcluiFamiliaGrupo", QKeySequence(Qt::CTRL | Qt::Key_Delete), btnExcluiFamiliaGrupo);
    // An empty key sequence leaves this item reachable from the menu but not from the keyboard.
    itemDeMenu(grdFamiliaGrupo, "miAdicionaTodos", QKeySequence(), btnAdicionaTodos);
    itemDeMenu(grdMaterial, "miAdicionaMaterial", Qt::Key_Insert, btnAdicionaMaterial);
    itemDeMenu(grdMaterial, "miModificaMaterial", Qt::Key_Return, btnModificaMaterial);
    itemDeMenu(grdMaterial, "miExcluiMaterial", QKeySequence(Qt::CTRL | Qt::Key_Delete), btnExcluiMaterial);
    for (ui::DataGrid *grid : {grdFamiliaGrupo, grdMaterial}) {
        // With this policy Qt builds the context menu from the actions that itemDeMenu added to
        // the grid.
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        // Needs no variable: the grid becomes its parent and deletes it.
        new TeclasDaLista(grid);
        connect(grid, &ui::DataGrid::titleClicked, this,
                [this, grid](int column) { ui::guard([grid, column] { OrdenarPorTitulo(grid, column); }); });
    }
    // A double-click goes through the button, so it does nothing while modifying is not allowed.
    connect(grdFamiliaGrupo, &ui::DataGrid::rowDoubleClicked, this, [this] {
        if (btnModificaFamiliaGrupo->isEnabled())
            btnModificaFamiliaGrupo->click();
    });
    connect(grdMaterial, &ui::DataGrid::rowDoubleClicked, this, [this] {
        if (btnModificaMaterial->isEnabled())
            btnModificaMaterial->click();
    });

    // Moving in the families reopens the materials of the new family and group.
    qryGrupoFornecedor->afterScroll = [this](db::Query &) {
        // Closed before its parameters change, so that the open below runs with the new family and
        // group.
        qryFornecimento->close();
        // An empty families list has no row to read, so the three parameters become null and the
        // materials list opens with no rows.
        const bool linha = !qryGrupoFornecedor->isEmpty();
        const auto valor = [this, linha](const char *campo) {
            return linha ? qryGrupoFornecedor->fieldByName(QLatin1String(campo)).value() : QVariant();
        };
        qryFornecimento->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(valor("CODIGO_FORNECEDOR"));
        qryFornecimento->paramByName(QStringLiteral("CODIGO_FAMILIA_MATERIAL")).setValue(valor("CODIGO_FAMILIA"));
        qryFornecimento->paramByName(QStringLiteral("CODIGO_GRUPO_MATERIAL")).setValue(valor("CODIGO_GRUPO"));
        qryFornecimento->open();
        // Which buttons can be used depends on both lists, so this waits until the materials are
        // open.
        AtualizaBotoesFornecimento();
    };
    // Opening needs the same work as moving, and this also covers a list that opens empty. It
    // copies the handler, so it must stay below the assignment above.
    qryGrupoFornecedor->afterOpen = qryGrupoFornecedor->afterScroll;
    // AtualizaGridMaterial and ExcluiMaterialClick reopen the materials without touching the
    // families, so the buttons are refreshed from here as well.
    qryFornecimento->afterOpen = [this](db::Query &) { AtualizaBotoesFornecimento(); };

    // The search boxes: the code columns take digits only.
    const auto ligaPesquisa = [this](QComboBox *colunas, QLineEdit *caixa, db::Query *q, const ColunaPesquisa *lista) {
        // The pattern also accepts an empty text. The box owns the validator, which is kept and
        // put back whenever a code column is chosen.
        auto *digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), caixa);
        connect(colunas, &QComboBox::currentIndexChanged, this, [this, colunas, caixa, lista, digitos](int i) {
            // Text typed for the former column makes no sense in the new one. Clearing from code
            // does not emit textEdited, so no search runs.
            caixa->clear();
            caixa->setValidator(i >= 0 && lista[i].codigo ? digitos : nullptr);
            // The focus moves to the box only when the user changed the column; when
            // mostraFornecimento resets the combo box, the focus stays where it was.
            if (PageControl1->currentWidget() == tsFornecimento && colunas->hasFocus())
                caixa->setFocus();
        });
        // textEdited reports typing and not changes made by code, so each keystroke searches again
        // from the first row with the whole text so far.
        connect(caixa, &QLineEdit::textEdited, this, [colunas, q, lista](const QString &texto) {
            const int i = colunas->currentIndex();
            if (i >= 0)
                ui::guard([q, lista, i, &texto] { localiza(*q, lista[i].campo, texto); });
        });
        // The combo box already stood at index 0 before its signal was connected, so the first
        // column's validator has to be set by hand.
        caixa->setValidator(lista[0].codigo ? digitos : nullptr);
    };
    ligaPesquisa(cbPesquisaFamiliaGrupo, edtPesquisaFamiliaGrupo, qryGrupoFornecedor, colunasFamiliaGrupo);
    ligaPesquisa(cbPesquisaMaterial, edtPesquisaMaterial, qryFornecimento, colunasMaterial);
    // Showing this page puts the cursor in the families' search box, ready for typing.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tsFornecimento && edtPesquisaFamiliaGrupo->isEnabled())
            edtPesquisaFamiliaGrupo->setFocus();
    });
}

void TF_Entidade2_Fornecedor::retraduzFornecimento()
{
    // The texts can be asked for before criaFornecimento has run; there is nothing to caption
    // then.
    if (!grdFamiliaGrupo)
        return;
    const QStringList familias = {tr("Família"), tr("Nome"), tr("Grupo"), tr("Nome")};
    // The titles go by column position and must keep the order given to setColumns.
    for (int i = 0; i < familias.size(); ++i)
        grdFamiliaGrupo->datasetModel()->setColumnTitle(i, familias[i]);
    const QStringList materiais = {tr("Material"), tr("Descrição Material"), tr("Fabricante"),
                                   tr("Descrição Material Fornecedor"), tr("Und.")};
    for (int i = 0; i < materiais.size(); ++i)
        grdMaterial->datasetModel()->setColumnTitle(i, materiais[i]);
    const QStringList colunasFamilias = {tr("Código Família"), tr("Descrição Família"), tr("Código Grupo"),
                                         tr("Descrição Grupo")};
    // Same order as colunasFamiliaGrupo; a caption out of place would make the search look in
    // another column than the one named.
    for (int i = 0; i < colunasFamilias.size(); ++i)
        cbPesquisaFamiliaGrupo->setItemText(i, colunasFamilias[i]);
    cbPesquisaMaterial->setItemText(0, tr("Código Material"));
    cbPesquisaMaterial->setItemText(1, tr("Descrição Material"));
    // The group boxes are not kept as members, so they are found by the object names given in
    // criaFornecimento; renaming one there means renaming it here.
    for (auto *g : {findChild<QGroupBox *>(QStringLiteral("gbPesquisaFamiliaGrupo")),
                    findChild<QGroupBox *>(QStringLiteral("gbPesquisaMaterial"))})
        g->setTitle(tr("Pesquisa"));
    findChild<QGroupBox *>(QStringLiteral("gbFamiliaGrupo"))->setTitle(tr("Famílias e Grupos"));
    findChild<QGroupBox *>(QStringLiteral("gbMaterial"))->setTitle(tr("Materiais"));
    // These four buttons have Alt keys: A, M, E and T. The materials' buttons below have none,
    // because the same letters twice on one page would be ambiguous.
    btnAdicionaFamiliaGrupo->setText(tr("&Adiciona"));
    btnModificaFamiliaGrupo->setText(tr("&Modifica"));
    btnExcluiFamiliaGrupo->setText(tr("&Exclui"));
    btnAdicionaTodos->setText(tr("Adicionar &Todos"));
    btnAdicionaMaterial->setText(tr("Adiciona"));
    btnModificaMaterial->setText(tr("Modifica"));
    btnExcluiMaterial->setText(tr("Exclui"));
    // Looks for the menu item under its own grid by object name and skips a name that is not
    // found.
    const auto item = [](ui::DataGrid *grid, const char *name, const QString &text) {
        if (auto *a = grid->findChild<QAction *>(QLatin1String(name)))
            a->setText(text);
    };
    item(grdFamiliaGrupo, "miAdicionaFamiliaGrupo", tr("Adiciona"));
    item(grdFamiliaGrupo, "miModificaFamiliaGrupo", tr("Modifica"));
    item(grdFamiliaGrupo, "miExcluiFamiliaGrupo", tr("Exclui"));
    item(grdFamiliaGrupo, "miAdicionaTodos", tr("Adiciona Todos"));
    item(grdMaterial, "miAdicionaMaterial", tr("Adiciona"));
    item(grdMaterial, "miModificaMaterial", tr("Modifica"));
    item(grdMaterial, "miExcluiMaterial", tr("Exclui"));
}

// The lists of the supplier's code (none while the supplier has no record).
void TF_Entidade2_Fornecedor::abreFornecimento()
{
    // Closed first so that the new supplier code takes effect on the next open.
    qryGrupoFornecedor->close();
    // Without a supplier record the code is bound as null, which matches no row: the list opens
    // empty, and its afterOpen empties the materials in turn.
    const bool existe = qryFornecedor->active() && !qryFornecedor->isEmpty();
    qryGrupoFornecedor->paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .setValue(existe ? campo("CODIGO_FORNECEDOR").value() : QVariant());
    qryGrupoFornecedor->open();
}

void TF_Entidade2_Fornecedor::mostraFornecimento()
{
    // Both searches go back to their first column, the code. The index change clears the boxes; a
    // combo box already at 0 emits nothing and keeps its text.
    cbPesquisaFamiliaGrupo->setCurrentIndex(0);
    cbPesquisaMaterial->setCurrentIndex(0);
    AtualizaBotoesFornecimento();
}

void TF_Entidade2_Fornecedor::AtualizaBotoesFornecimento()
{
    // Can be called before the page is built, when there are no buttons to set.
    if (!btnAdicionaFamiliaGrupo)
        return;
    const bool livre = !bloqueada();
    const bool familias = qryGrupoFornecedor->active() && !qryGrupoFornecedor->isEmpty();
    // Materials count only under an existing family row, so an empty families list disables all
    // the actions on materials.
    const bool materiais = familias && qryFornecimento->active() && !qryFornecimento->isEmpty();
    btnAdicionaFamiliaGrupo->setEnabled(livre);
    // Adding needs no current row, so these two depend only on the screen not being locked.
    btnAdicionaTodos->setEnabled(livre);
    btnModificaFamiliaGrupo->setEnabled(livre && familias);
    btnExcluiFamiliaGrupo->setEnabled(livre && familias);
    // A material is added to the current family and group, so a family row is enough even when the
    // materials list is empty.
    btnAdicionaMaterial->setEnabled(livre && familias);
    btnModificaMaterial->setEnabled(livre && materiais);
    btnExcluiMaterial->setEnabled(livre && materiais);
}

// Reads the families again and puts the cursor on the given key, since closing and opening the
// list loses the place.
void TF_Entidade2_Fornecedor::AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo)
{
    abreFornecimento();
    if (qryGrupoFornecedor->isEmpty())
        return;
    // All three parts of the key must match. If the row is gone, for example deleted meanwhile,
    // the cursor goes to the last row.
    if (!qryGrupoFornecedor->locate(QStringLiteral("CODIGO_FORNECEDOR;CODIGO_FAMILIA;CODIGO_GRUPO"),
                                    QVariantList{CFornec, CFamilia, CGrupo}))
        qryGrupoFornecedor->last();
}

void TF_Entidade2_Fornecedor::AtualizaGridMaterial(int CFornec, double CMaterial)
{
    // The parameters keep the values bound by the last move in the families, so this rereads the
    // materials of the same family and group.
    qryFornecimento->close();
    qryFornecimento->open();
    if (qryFornecimento->isEmpty())
        return;
    // Goes back to the given material, or to the last row when it is not in the list.
    if (!qryFornecimento->locate(QStringLiteral("CODIGO_FORNECEDOR;CODIGO_MATERIAL"), QVariantList{CFornec, CMaterial}))
        qryFornecimento->last();
}

void TF_Entidade2_Fornecedor::AdicionaFamiliaGrupoClick()
{
    // A family hangs on the supplier's code, so nothing opens unless FornecedorGravado answers
    // true.
    if (!FornecedorGravado())
        return;
    auto form = std::make_unique<TF_Entidade2_Fornecedor_Grupo>(this);
    // The -1 stands for family and group because a new link has neither yet; the final true marks
    // an addition, where ModificaFamiliaGrupoClick passes false.
    form->PreparaDetalhe(int(campo("CODIGO_FORNECEDOR").asInteger()), -1, -1, true);
    form->exec();
}

void TF_Entidade2_Fornecedor::ModificaFamiliaGrupoClick()
{
    if (!FornecedorGravado() || qryGrupoFornecedor->isEmpty())
        return;
    const auto chave = [this](const char *c) { return int(qryGrupoFornecedor->fieldByName(QLatin1String(c)).asInteger()); };
    // The keys are copied before the dialog opens, because the list may be reread meanwhile and
    // its current row may then be another one.
    const int fornecedor = chave("CODIGO_FORNECEDOR");
    const int familia = chave("CODIGO_FAMILIA");
    const int grupo = chave("CODIGO_GRUPO");
    auto form = std::make_unique<TF_Entidade2_Fornecedor_Grupo>(this);
    form->PreparaDetalhe(fornecedor, familia, grupo, false);
    form->exec();
    // A saved change has put the list on its own row already.
    if (!form->gravou())
        AtualizaGridFamiliaGrupo(fornecedor, familia, grupo);
}

void TF_Entidade2_Fornecedor::ExcluiFamiliaGrupoClick()
{
    if (!FornecedorGravado() || qryGrupoFornecedor->isEmpty())
        return;
    const QVariant fornecedor = qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    const QVariant familia = qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA")).value();
    const QVariant grupo = qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_GRUPO")).value();
    // Both statements below use the same three parameter names, so one helper binds the count and
    // the delete to the same row.
    const auto liga = [&](db::Query &q) {
        q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(fornecedor);
        q.paramByName(QStringLiteral("CODIGO_FAMILIA")).setValue(familia);
        q.paramByName(QStringLiteral("CODIGO_GRUPO")).setValue(grupo);
    };
    db::TempQuery materiais(QString::fromUtf8(sqlMateriaisDoGrupo));
    liga(materiais);
    materiais.open();
    // Checked before the question is asked: with even one material of this family and group linked
    // to the supplier, the link stays and the user is told to remove the materials first.
    if (materiais.field(0).asInteger() > 0) {
        ui::MessageService::messageDlg(tr("É necessario excluir os materiais! "), ui::MessageKind::Error,
                                       ui::MessageButtons::Ok, this);
        return;
    }
    if (ui::MessageService::messageBox(tr("Deseja excluir esta linha?"), ui::MessageKind::Confirmation,
                                       ui::MessageButtons::YesNo, ui::MessageService::messageCaption(), this)
        == ui::Answer::Yes) {
        // done is reached only if the delete succeeded; an error leaves the block without it.
        db::RecoverableWork work(qryFornecedor->database());
        db::TempQuery qryDelGrupoFornecedor(QString::fromUtf8(sqlDelGrupoFornecedor));
        liga(qryDelGrupoFornecedor);
        qryDelGrupoFornecedor.execSql();
        work.done();
    }
    // Runs after either answer. Reopening the families also reopens the materials through
    // afterOpen, so both lists match the database.
    abreFornecimento();
}

void TF_Entidade2_Fornecedor::AdicionaTodosClick()
{
    if (!FornecedorGravado())
        return;
    // The dialog receives only this screen as its owner; no family or group is passed, as this
    // action does not depend on the current row.
    auto form = std::make_unique<TF_Entidade2_Fornecedor_Grupo_Adiciona>(this);
    form->exec();
}

void TF_Entidade2_Fornecedor::AdicionaMaterialClick()
{
    if (qryGrupoFornecedor->isEmpty())
        return;
    // Keys and descriptions are copied here because the dialog and the loop below need them after
    // the lists may have been reread.
    const int fornecedor = int(qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger());
    const int familia = int(qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger());
    const int grupo = int(qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger());
    const QString descricaoFamilia = qryGrupoFornecedor->fieldByName(QStringLiteral("DESCRICAO_FAMILIA")).asString();
    const QString descricaoGrupo = qryGrupoFornecedor->fieldByName(QStringLiteral("DESCRICAO_GRUPO")).asString();

    // Separates two cases that would both give an empty list later: a group with no materials at
    // all, reported here, and a group whose materials are all linked already, reported further
    // down.
    db::TempQuery existe(QString::fromUtf8(sqlGrupoTemMaterial));
    existe.paramByName(QStringLiteral("CODIGO_FAMILIA")).setAsInteger(familia);
    existe.paramByName(QStringLiteral("CODIGO_GRUPO")).setAsInteger(grupo);
    existe.open();
    if (existe.field(0).asInteger() == 0) {
        ui::MessageService::messageDlg(tr("Não existe materiais cadastrados pertencentes a família ") + descricaoFamilia
                                           + tr(" e grupo ") + descricaoGrupo,
                                       ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        return;
    }
    // Closed before binding, which also covers a list left open when an earlier run was stopped by
    // an error.
    Q_ExisteMaterial->close();
    Q_ExisteMaterial->paramByName(QStringLiteral("CODIGO_FAMILIA")).setAsInteger(familia);
    Q_ExisteMaterial->paramByName(QStringLiteral("CODIGO_GRUPO")).setAsInteger(grupo);
    Q_ExisteMaterial->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(fornecedor);
    Q_ExisteMaterial->open();
    if (Q_ExisteMaterial->isEmpty()) {
        ui::MessageService::messageDlg(tr("Todos os materiais desta família/grupo já foram adicionados"),
                                       ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        return;
    }
    const ui::Answer todos = ui::MessageService::messageDlg(
        tr("Deseja incluir todos os materiais pertencentes a família ") + descricaoFamilia + tr(" e grupo ")
            + descricaoGrupo + tr(" ?"),
        ui::MessageKind::Information, ui::MessageButtons::YesNo, this);
    // Any answer other than Yes leads to the dialog for adding a single material.
    if (todos != ui::Answer::Yes) {
        Q_ExisteMaterial->close();
        // modifica is a member of the supplier screen: false before adding a material and true
        // before changing one, set in both cases before the dialog is made.
        modifica = false;
        auto form = std::make_unique<TF_Entidade2_Fornecedor_Material>(this);
        // The -1 is passed because no material has been chosen yet.
        form->PreparaDetalhe(fornecedor, familia, grupo, -1, true);
        form->exec();
        return;
    }
    db::Database &database = qryFornecedor->database();
    // Loads the whole list before the loop, so that recordCount is final and no row has to be
    // fetched after the commits made on each pass.
    Q_ExisteMaterial->fetchAll();
    for (int row = 0; row < Q_ExisteMaterial->recordCount(); ++row) {
        Q_ExisteMaterial->setCurrentRow(row);
        // Kept outside the block below because the grid refresh at the end of the pass needs it
        // too.
        const QVariant material = Q_ExisteMaterial->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
        {
            // Each row under a savepoint of its own when a transaction is
            // open (the detail's, holding the supplier saved just before): a
            // failure undoes this row only and the error goes on.
            db::AtomicWork work(database);
            // A fresh statement each time, with its own number taken from the sequence.
            db::TempQuery insere(QString::fromUtf8(sqlInsereMaterial));
            insere.paramByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))
                .setAsFloat(ProximoSequencial(QStringLiteral("KAVRA_MAT.SQ_MATERIAL_FORNECEDOR")));
            insere.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(fornecedor);
            insere.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
            insere.paramByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))
                .setValue(Q_ExisteMaterial->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value());
            // The supplier's own code for the material starts out equal to ours: material 1520 is
            // stored with the text 1520, which can be changed later in the dialog.
            insere.paramByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).setAsString(material.toString());
            insere.execSql();
            // Must come before the closing brace, where work ends; the commit of the whole
            // transaction below then finds this row's unit finished.
            work.commit();
        }
        // Makes this row permanent, along with whatever the open transaction held before it. With
        // ten materials and a failure on the fourth, the first three stay linked. The test skips
        // the commit when no transaction is open.
        if (database.inTransaction())
            database.commit();
        // Rereads the grid on each pass and stops on the material just added, so the list grows as
        // the rows go in.
        AtualizaGridMaterial(fornecedor, material.toDouble());
    }
    Q_ExisteMaterial->close();
}

void TF_Entidade2_Fornecedor::ModificaMaterialClick()
{
    if (qryGrupoFornecedor->isEmpty() || qryFornecimento->isEmpty())
        return;
    const int fornecedor = int(qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger());
    const int familia = int(qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger());
    const int grupo = int(qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger());
    // Read as a floating-point number because both PreparaDetalhe and AtualizaGridMaterial are
    // given the material's code in that form.
    const double material = qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat();
    modifica = true;
    auto form = std::make_unique<TF_Entidade2_Fornecedor_Material>(this);
    form->PreparaDetalhe(fornecedor, familia, grupo, material, false);
    form->exec();
    // A dialog closed without saving still rereads the list and returns to the same material.
    if (!form->gravou())
        AtualizaGridMaterial(fornecedor, material);
}

void TF_Entidade2_Fornecedor::ExcluiMaterialClick()
{
    if (qryGrupoFornecedor->isEmpty())
        return;
    if (ui::MessageService::messageDlg(tr("Deseja excluir o(s) registro(s)?"), ui::MessageKind::Confirmation,
                                       ui::MessageButtons::YesNo, this)
        != ui::Answer::Yes)
        return;
    // These are row positions in the materials dataset, valid only until it is reopened, so the
    // codes are read from them before anything is deleted.
    const QList<int> linhas = grdMaterial->selectedRows();
    if (linhas.isEmpty() || qryFornecimento->isEmpty()) {
        ui::MessageService::messageDlg(tr("ATENÇÃO: É necessário selecionar o(s) materiais(es) !"),
                                       ui::MessageKind::Information, ui::MessageButtons::Ok, this);
        // Returns the focus to the list so that rows can be marked straight away.
        grdMaterial->setFocus();
        return;
    }
    const int indice = qryFornecimento->fieldIndex(QStringLiteral("CODIGO_MATERIAL"));
    QStringList codigos;
    // Reads each marked row by its index without moving the current row.
    for (int row : linhas)
        codigos << qryFornecimento->valueAt(row, indice).toString();
    {
        // One statement removes all the chosen materials, so a failure removes none of them.
        db::RecoverableWork work(qryFornecedor->database());
        db::TempQuery exclui(QString::fromUtf8(sqlExcluiMateriais));
        exclui.paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
            .setValue(qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
        // Builds the text of a PostgreSQL array, for example {101,205,330} for three marked rows,
        // which the statement casts to NUMERIC[]. It stays a single parameter however many rows
        // are marked.
        exclui.paramByName(QStringLiteral("CODIGOS")).setAsString(QLatin1Char('{') + codigos.join(QLatin1Char(',')) + QLatin1Char('}'));
        exclui.execSql();
        work.done();
    }
    // The parameters are still bound, so the same family and group are read again without the
    // deleted rows, and afterOpen refreshes the buttons.
    qryFornecimento->close();
    qryFornecimento->open();
}
