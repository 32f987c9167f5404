// The supplier's "Fornecimento" tab as a purchasing clerk uses it: the
// families and groups it delivers (one pair, a pair it has already, many at
// once), its materials (one, all of a family and group, several deleted),
// and the supplier record saved before the first row hangs on it.
#include "EntityDetailTest.h"

#include "TestRegistry.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/NumericEdit.h"
#include "registry/detail/AbreDetalhe.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Grupo.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Grupo_Adiciona.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Material.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using registry::Papel;
using ui::MessageService;

namespace {

// 1001 delivers fertilisers (1.1 with material 1001, 1.2 with 1002) and
// herbicides (2.1); 1002 delivers nothing yet; entity 1004 is no supplier.
constexpr qlonglong comListas = 1001;
constexpr qlonglong semListas = 1002;
// The SQL checks use the supplier's own code, not the entity id. For 1001 and 1002 both numbers
// are the same, but the supplier created for entity 1004 gets the code 4004, so tests that start
// here query 4004.
constexpr qlonglong semFornecedor = 1004;

} // namespace

// A test opens the entity detail, opens the supplier form on it, works the form with real mouse
// and key events, and then compares the widgets with the tables. Two views of the database matter:
// sessionText reads what the form's session sees, committed or not, while adminValue is used where
// a row must already be committed. Rows a test needs beyond the fixture are inserted with
// execAdmin before openSupplier, so that the lists contain them when they are first read.
class SupplierSupplyTest : public EntityDetailTest {
    Q_OBJECT

    std::unique_ptr<TF_Entidade2_Fornecedor> m_form;

    // Leaves the form open on the supply tab and returns a reference into m_form, which is valid
    // until cleanup resets it or another call replaces it. The detail must come first because the
    // form is constructed on its pointer. A form that does not become active gives only a warning
    // here, so later focus checks are where that would show.
    TF_Entidade2_Fornecedor &openSupplier(qlonglong id)
    {
        openDetail(id);
        m_form = std::make_unique<TF_Entidade2_Fornecedor>(m_detail.get(), false);
        if (!showActive(m_form.get()))
            qWarning("the supplier screen did not become active");
        // The tab is clicked rather than set with setCurrentIndex, so that the page changes in the
        // way a user would change it.
        QTabBar *bar = m_form->PageControl1->tabBar();
        const int i = m_form->PageControl1->indexOf(m_form->tsFornecimento);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        return *m_form;
    }

    // Runs the action on the sub-form the click opens; a sub-form the action
    // left open is ended, so that a failed check never blocks the test.
    template <typename Form>
    static bool onSubForm(QToolButton *opener, const std::function<void(Form &)> &action)
    {
        // Stays false when the click opens a dialog of another type. Such a dialog is still closed
        // below, and the caller sees a false result instead of a hang.
        bool right = false;
        // The driver has to exist before the click, because the click does not return while the
        // modal dialog runs its own event loop. The action therefore runs inside the mouseClick
        // call below.
        ui::ModalDriver driver([&](QWidget *modal) {
            if (auto *form = qobject_cast<Form *>(modal)) {
                right = true;
                action(*form);
            }
            // A QVERIFY or QCOMPARE that fails inside the action returns only from the action,
            // leaving the dialog open. Ending it here lets the click return. The cast relies on
            // the modal widget being a QDialog.
            if (modal->isVisible())
                static_cast<QDialog *>(modal)->done(QDialog::Rejected);
        });
        QTest::mouseClick(opener, Qt::LeftButton);
        // True means that the expected form was opened, not that the checks in the action passed.
        // QtTest records those failures itself, and the calling test goes on after them.
        return driver.ran() && right;
    }

    // Clicks the cell in column 1 of the row. visualRect gives viewport coordinates, so the click
    // must be sent to the viewport and not to the grid itself. Passing ControlModifier extends a
    // selection instead of replacing it.
    static void clickRow(ui::DataGrid *grid, int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // Returns the first field of the first row as text. No row and a NULL value both give a null
    // QString, which matters for string_agg: over no rows it still returns one row, holding NULL.
    // A supplier without pairs or materials therefore compares equal to QString().
    static QString sessionText(const QString &sql)
    {
        db::TempQuery q(sql);
        q.open();
        return q.isEmpty() || q.field(0).isNull() ? QString() : q.field(0).asString();
    }

    // The supplier's pairs, "family.group" in order.
    static QString pairs(qlonglong fornecedor)
    {
        // The order inside string_agg fixes the sequence whatever order the rows were inserted in,
        // so a test can compare one literal such as "1.1,1.2,2.1".
        return sessionText(QStringLiteral("select string_agg(concat(codigo_familia, '.', codigo_grupo), ','"
                                          " order by codigo_familia, codigo_grupo)"
                                          "  from kavra_mat.grupo_fornecedor where codigo_fornecedor = %1")
                               .arg(fornecedor));
    }

    // The supplier's materials in order, as the session sees them.
    static QString materials(qlonglong fornecedor)
    {
        // string_agg needs text, hence the cast, while the sorting still uses the uncast code.
        return sessionText(QStringLiteral("select string_agg(codigo_material::text, ',' order by codigo_material)"
                                          "  from kavra_mat.material_fornecedor where codigo_fornecedor = %1")
                               .arg(fornecedor));
    }

    // Two more nitrogen fertilisers, so that family 1 group 1 has three materials.
    void moreMaterials()
    {
        // Call this before openSupplier. The two materials have different units, KG and SC, so
        // that a test can tell whether the unit was taken from the material itself. Neither is
        // linked to a supplier yet.
        database().execAdmin(QStringLiteral(
            "insert into kavra_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)"
            " values (1003, 'UREIA GRANULADA', 'KG', 1, 1), (1004, 'NITRATO DE AMONIO', 'SC', 1, 1)"));
    }

    static QString lastText() { return MessageService::last().text; }

private slots:
    // QtTest finds init and cleanup by name, and these slots hide those of the base class, so both
    // must call the base version explicitly.
    void init()
    {
        EntityDetailTest::init();
        registry::setRoleForm(Papel::Fornecedor, registry::fornecedorRoleForm());
    }
    void cleanup()
    {
        // The form was built on the detail's raw pointer, so it is destroyed before the base class
        // cleans up.
        m_form.reset();
        EntityDetailTest::cleanup();
    }

    // A new supplier: "&Adiciona" saves its record first; the pair is saved
    // and the list shows it. A pair it has already gets its own message, the
    // form stays open, and the corrected pair is saved.
    void aPairAndADuplicatePair()
    {
        // With no supplier record and no pair, adding a pair is the one way in: changing, deleting
        // and adding materials all depend on a current pair and start disabled.
        TF_Entidade2_Fornecedor &f = openSupplier(semFornecedor);
        QVERIFY(f.qryFornecedor->isEmpty());
        QVERIFY(f.btnAdicionaFamiliaGrupo->isEnabled());
        QVERIFY(!f.btnModificaFamiliaGrupo->isEnabled());
        QVERIFY(!f.btnExcluiFamiliaGrupo->isEnabled());
        QVERIFY(!f.btnAdicionaMaterial->isEnabled());

        // The label texts are carried out of the action and compared after it. A failed check out
        // here ends the test, whereas one inside the action ends only the action.
        QString familia, grupo;
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Grupo>(f.btnAdicionaFamiliaGrupo, [&](TF_Entidade2_Fornecedor_Grupo &g) {
            QCOMPARE(g.windowTitle(), QStringLiteral("Família/Grupo"));
            // The family is typed before the group because a group code has a meaning only within
            // its family: 1.1 and 2.1 are different groups.
            typeInto(g.dbeFamilia, QStringLiteral("1"));
            typeInto(g.dbeGrupo, QStringLiteral("1"));
            familia = g.lbFamilia->text();
            grupo = g.lbGrupo->text();
            QTest::mouseClick(g.B_Grava, Qt::LeftButton);
            QVERIFY(!g.isVisible());
        }));
        QCOMPARE(familia, QStringLiteral("FERTILIZANTES"));
        QCOMPARE(grupo, QStringLiteral("NITROGENADOS"));
        // Adding the pair has also created the supplier row for the entity. The pair carries its
        // code, 4004, so the supplier had to be written first.
        QCOMPARE(sessionText(QStringLiteral("select codigo_fornecedor from kavra_mat.fornecedor where id_entidade = 1004")),
                 QStringLiteral("4004"));
        QCOMPARE(pairs(4004), QStringLiteral("1.1"));
        QCOMPARE(f.grdFamiliaGrupo->model()->rowCount(), 1);
        QCOMPARE(f.grdFamiliaGrupo->model()->index(0, 1).data().toString(), QStringLiteral("FERTILIZANTES"));
        QVERIFY(f.btnModificaFamiliaGrupo->isEnabled());
        QVERIFY(f.btnAdicionaMaterial->isEnabled());

        // Both start at the value that would fail the checks below, so they pass only if the
        // action really reached the lines that set them.
        bool aberto = false;
        db::DataSetState estado = db::DataSetState::Browse;
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Grupo>(f.btnAdicionaFamiliaGrupo, [&](TF_Entidade2_Fornecedor_Grupo &g) {
            typeInto(g.dbeFamilia, QStringLiteral("1"));
            typeInto(g.dbeGrupo, QStringLiteral("1"));
            QTest::mouseClick(g.B_Grava, Qt::LeftButton);
            // Read straight after the refused save. The form must still be visible and its row
            // still in edit or insert state, or the correction below would have nothing to work
            // on.
            aberto = g.isVisible();
            estado = g.qryGrupoFornecedor->state();
            QCOMPARE(lastText(), QStringLiteral("Esta família e este grupo de materiais já estão cadastrados."));
            QCOMPARE(MessageService::last().kind, ui::MessageKind::Warning);
            QCOMPARE(MessageService::last().caption, QStringLiteral("Mensagem"));
            // Only the group is retyped. Family 1 is still in its box, so the second save writes
            // 1.2.
            typeInto(g.dbeGrupo, QStringLiteral("2"));
            QTest::mouseClick(g.B_Grava, Qt::LeftButton);
            QVERIFY(!g.isVisible());
        }));
        QVERIFY(aberto);
        QVERIFY(estado == db::DataSetState::Edit || estado == db::DataSetState::Insert);
        QCOMPARE(pairs(4004), QStringLiteral("1.1,1.2"));
        QCOMPARE(f.qryGrupoFornecedor->recordCount(), 2);
        // The list has been read again and stands on the pair just saved, not on its first row.
        QCOMPARE(f.qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger(), 2);

        // Everything is the detail's to commit.
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        // Up to here the pairs were checked through the session. After the detail confirms the
        // transaction, the same two rows must be visible to adminValue as well.
        QVERIFY(m_detail->ConfirmaTransacao());
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_mat.grupo_fornecedor where codigo_fornecedor = 4004"))
                     .toInt(),
                 2);
    }

    // Asking for a group with the family box empty; closing the unsaved row asks.
    void aGroupSearchWithoutFamily()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(semListas);
        QString foco;
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Grupo>(f.btnAdicionaFamiliaGrupo, [&](TF_Entidade2_Fornecedor_Grupo &g) {
            // This is the precondition of the test: the group search is refused because there is
            // no family to search in.
            QVERIFY(g.dbeFamilia->text().isEmpty());
            QTest::mouseClick(g.sbPesquisaGrupo, Qt::LeftButton);
            // Captured at once, since the focus moves again when the form is closed. focusWidget
            // can be null, and then the empty name fails the comparison below.
            foco = g.focusWidget() ? g.focusWidget()->objectName() : QString();
            QCOMPARE(lastText(), QStringLiteral("O código da família não é válido."));
            QCOMPARE(MessageService::last().kind, ui::MessageKind::Information);
            QCOMPARE(MessageService::last().caption, QStringLiteral("Mensagem"));
            // The answer is queued before the click because the question is asked and answered
            // inside it. The No discards the started row, so the supplier still has no pair
            // afterwards.
            MessageService::queueAnswer(ui::Answer::No);
            QTest::mouseClick(g.B_Sair, Qt::LeftButton);
            QVERIFY(!g.isVisible());
            QCOMPARE(lastText(), QStringLiteral("Deseja gravar os dados?"));
        }));
        QCOMPARE(foco, QStringLiteral("dbeFamilia"));
        QCOMPARE(pairs(1002), QString());
    }

    // The add-all dialog: family and group (0 for all) and the answer given.
    void addAllGroups_data()
    {
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("pergunta");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("pares");
        // The questions are compared as whole strings, including the spelling without accent and
        // the space before the question mark. An empty question in a row means that none is
        // expected, and then the answer column is not used.
        const QString daFamilia = QStringLiteral("Deseja incluir todos os registros da familia \"PEÇAS E MANUTENÇÃO\" ?");
        const QString todas = QStringLiteral("Deseja incluir todas as familias e grupos ?");
        // The names expected in the test body belong to family 3 and to group 3.2. A row with
        // another family, or with another single group, needs those names changed too.
        QTest::newRow("one pair") << 3 << 2 << QString() << false << QStringLiteral("3.2");
        QTest::newRow("a family, yes") << 3 << 0 << daFamilia << true << QStringLiteral("3.1,3.2,3.3");
        QTest::newRow("a family, no") << 3 << 0 << daFamilia << false << QString();
        // The retired group 1.3 is passed over.
        QTest::newRow("all, yes") << 0 << 0 << todas << true << QStringLiteral("1.1,1.2,2.1,3.1,3.2,3.3,4.1");
        QTest::newRow("all, no") << 0 << 0 << todas << false << QString();
    }
    void addAllGroups()
    {
        QFETCH(int, familia);
        QFETCH(int, grupo);
        QFETCH(QString, pergunta);
        QFETCH(bool, sim);
        QFETCH(QString, pares);
        TF_Entidade2_Fornecedor &f = openSupplier(semListas);
        QCOMPARE(f.grdFamiliaGrupo->model()->rowCount(), 0);
        QString todas, todos;
        // Starts true so that the check after the dialog fails if the action never ran.
        bool grupoAberto = true;
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Grupo_Adiciona>(
            f.btnAdicionaTodos, [&](TF_Entidade2_Fornecedor_Grupo_Adiciona &a) {
                todas = a.lbFamilia->text();
                todos = a.lbGrupo->text();
                // Read before a family is typed. While the dialog stands on all families, both
                // ways of choosing a group must be closed, and typing a family opens them.
                grupoAberto = a.neditGrupo->isEnabled() || a.sbPesquisaGrupo->isEnabled();
                if (familia != 0) {
                    typeInto(a.neditFamilia, QString::number(familia));
                    QVERIFY(a.neditGrupo->isEnabled());
                    QCOMPARE(a.lbFamilia->text(), QStringLiteral("PEÇAS E MANUTENÇÃO"));
                    if (grupo != 0) {
                        typeInto(a.neditGrupo, QString::number(grupo));
                        QCOMPARE(a.lbGrupo->text(), QStringLiteral("CORREIAS E TRANSMISSÃO"));
                    }
                }
                // Queued only where a question is expected: the single pair 3.2 is added without
                // one.
                if (!pergunta.isEmpty())
                    MessageService::queueAnswer(sim ? ui::Answer::Yes : ui::Answer::No);
                // This button carries out the addition. If the dialog is still open afterwards,
                // for example after a No, onSubForm ends it.
                QTest::mouseClick(a.SpeedButton2, Qt::LeftButton);
            }));
        QCOMPARE(todas, QStringLiteral("<Todas>"));
        QCOMPARE(todos, QStringLiteral("<Todos>"));
        QVERIFY(!grupoAberto);
        if (!pergunta.isEmpty()) {
            QCOMPARE(lastText(), pergunta);
            QCOMPARE(MessageService::last().kind, ui::MessageKind::Information);
        }
        // The table is checked first, then the grid against it. The expected row count is the
        // number of comma-separated pairs, so "3.1,3.2,3.3" gives 3. The empty case is handled
        // apart because splitting an empty string still yields one part.
        QCOMPARE(pairs(1002), pares);
        // The list is reopened whatever the answer.
        QCOMPARE(f.grdFamiliaGrupo->model()->rowCount(), pares.isEmpty() ? 0 : int(pares.split(QLatin1Char(',')).size()));
    }

    // All materials of a family and group: each linked with its own code as
    // the supplier's and committed at once; a second time nothing is left; a
    // group without materials says so.
    void addAllMaterials()
    {
        moreMaterials();
        // Group 4.2 has no materials. Linking it to supplier 1001 makes the pairs 1.1, 1.2, 2.1
        // and 4.2, so it is the last row, index 3.
        database().execAdmin(
            QStringLiteral("insert into kavra_mat.grupo (codigo_familia, codigo_grupo, nome) values (4, 2, 'GASOLINA')"));
        database().execAdmin(QStringLiteral("insert into kavra_mat.grupo_fornecedor (codigo_fornecedor, codigo_familia,"
                                            " codigo_grupo) values (1001, 4, 2)"));
        TF_Entidade2_Fornecedor &f = openSupplier(comListas);
        QCOMPARE(f.grdFamiliaGrupo->model()->rowCount(), 4);
        // Row 0 is the pair 1.1. The material list follows the current pair, so it shows 1001 and
        // not 1002, which belongs to 1.2.
        clickRow(f.grdFamiliaGrupo, 0);
        QCOMPARE(f.grdMaterial->model()->rowCount(), 1);

        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnAdicionaMaterial, Qt::LeftButton);
        QCOMPARE(lastText(),
                 QStringLiteral("Deseja incluir todos os materiais pertencentes a família FERTILIZANTES e grupo NITROGENADOS ?"));
        // Material 1001 was linked already and is passed over, so only 1003 and 1004 are added.
        // The list then stands on the last one added, 1004.
        QCOMPARE(f.grdMaterial->model()->rowCount(), 3);
        QCOMPARE(f.qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 1004);
        // Nothing has been confirmed on the detail yet, so finding the rows through adminValue
        // shows that this step commits by itself. A part such as 1004/1004/SC reads material,
        // supplier's code and unit, the unit being that of the material.
        QCOMPARE(adminValue(QStringLiteral("select string_agg(concat(codigo_material, '/', codigo_material_fornecedor, '/',"
                                           " codigo_unidade_medida), ',' order by codigo_material)"
                                           "  from kavra_mat.material_fornecedor where codigo_fornecedor = 1001"
                                           "   and codigo_material in (1003, 1004)"))
                     .toString(),
                 QStringLiteral("1003/1003/KG,1004/1004/SC"));

        // No answer is queued this time: with all three materials linked, the click ends in the
        // error message.
        QTest::mouseClick(f.btnAdicionaMaterial, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Todos os materiais desta família/grupo já foram adicionados"));
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);

        clickRow(f.grdFamiliaGrupo, 3);
        QCOMPARE(f.grdMaterial->model()->rowCount(), 0);
        QTest::mouseClick(f.btnAdicionaMaterial, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Não existe materiais cadastrados pertencentes a família COMBUSTÍVEIS e grupo GASOLINA"));
        // Neither of the last two clicks changed anything: the list holds the two original
        // materials and the two that were added, with no duplicates.
        QCOMPARE(materials(1001), QStringLiteral("1001,1002,1003,1004"));
    }

    // Several materials chosen in the grid: No deletes nothing, Yes deletes
    // exactly those. A family/group with materials cannot be deleted; one
    // without can, after the question.
    void deletingMaterialsAndPairs()
    {
        moreMaterials();
        // The links are written directly, with keys from the table's own sequence, so that the
        // deletion is tested without depending on the adding code.
        database().execAdmin(QStringLiteral(
            "insert into kavra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material)"
            " values (nextval('kavra_mat.sq_material_fornecedor'), 1001, 1003),"
            "        (nextval('kavra_mat.sq_material_fornecedor'), 1001, 1004)"));
        TF_Entidade2_Fornecedor &f = openSupplier(comListas);
        clickRow(f.grdFamiliaGrupo, 0);
        QCOMPARE(f.grdMaterial->model()->rowCount(), 3);
        clickRow(f.grdMaterial, 0);
        // Rows 0 to 2 are 1001, 1003 and 1004. Choosing the first and the last leaves 1003
        // unselected between them, so deleting a whole range, or only the current row, would be
        // noticed.
        clickRow(f.grdMaterial, 2, Qt::ControlModifier);
        QCOMPARE(f.grdMaterial->selectedRows(), (QList<int>{0, 2}));

        MessageService::queueAnswer(ui::Answer::No);
        QTest::mouseClick(f.btnExcluiMaterial, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Deseja excluir o(s) registro(s)?"));
        // The list includes 1002, which belongs to the pair 1.2 and is not shown in the grid. It
        // must survive both answers.
        QCOMPARE(materials(1001), QStringLiteral("1001,1002,1003,1004"));
        QCOMPARE(f.grdMaterial->model()->rowCount(), 3);

        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnExcluiMaterial, Qt::LeftButton);
        // 1001 and 1004 are gone. 1003 stays because it was not selected, and 1002 because it is
        // under another pair.
        QCOMPARE(materials(1001), QStringLiteral("1002,1003"));
        QCOMPARE(f.grdMaterial->model()->rowCount(), 1);

        // The current pair is still 1.1, which has kept 1003, so the deletion is refused without a
        // question and no answer is queued. The expected message ends in a space.
        QTest::mouseClick(f.btnExcluiFamiliaGrupo, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("É necessario excluir os materiais! "));
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);
        QCOMPARE(pairs(1001), QStringLiteral("1.1,1.2,2.1"));

        // Row 2 is the pair 2.1, which has no materials, so this time the question is asked.
        clickRow(f.grdFamiliaGrupo, 2);
        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnExcluiFamiliaGrupo, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Deseja excluir esta linha?"));
        QCOMPARE(pairs(1001), QStringLiteral("1.1,1.2"));
        QCOMPARE(f.grdFamiliaGrupo->model()->rowCount(), 2);
    }

    // The database refuses one insert of the loop: the error is shown, the
    // rows before it stay, and the new supplier saved just before the loop
    // (with its family/group) is kept either way.
    void aRefusedInsertKeepsTheSupplier_data()
    {
        // The loop inserts 1001, 1003 and 1004 in that order and stops at the refusal. Refusing
        // 1001 leaves nothing, while refusing 1003 leaves 1001 and never reaches 1004.
        QTest::addColumn<int>("recusado");
        QTest::addColumn<QString>("gravados");
        QTest::newRow("the first") << 1001 << QString();
        QTest::newRow("the second") << 1003 << QStringLiteral("1001");
    }
    void aRefusedInsertKeepsTheSupplier()
    {
        QFETCH(int, recusado);
        QFETCH(QString, gravados);
        moreMaterials();
        // The trigger gives a real database error for one chosen material and lets the others
        // pass. %1 is filled in by arg before the text reaches the server. The function is made
        // with a plain create, so a data row must start from a database that does not have it yet.
        database().execAdmin(QStringLiteral(
            "create function kavra_mat.recusa_material_teste() returns trigger language plpgsql as $$"
            " begin if new.codigo_material = %1 then raise exception 'material recusado pelo teste'; end if;"
            " return new; end $$")
                                 .arg(recusado));
        database().execAdmin(QStringLiteral("create trigger recusa_material_teste before insert on kavra_mat.material_fornecedor"
                                            " for each row execute function kavra_mat.recusa_material_teste()"));
        // The supplier and its pair 1.1 are new here and are not yet confirmed when the refused
        // insert happens. That is the case where undoing too much would lose them.
        TF_Entidade2_Fornecedor &f = openSupplier(semFornecedor);
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Grupo>(f.btnAdicionaFamiliaGrupo, [&](TF_Entidade2_Fornecedor_Grupo &g) {
            typeInto(g.dbeFamilia, QStringLiteral("1"));
            typeInto(g.dbeGrupo, QStringLiteral("1"));
            QTest::mouseClick(g.B_Grava, Qt::LeftButton);
        }));
        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnAdicionaMaterial, Qt::LeftButton);
        // The texts of the messages are searched for the trigger's words, because the error shown
        // may carry more text around them.
        QVERIFY2(messageTexts().contains(QLatin1String("material recusado pelo teste")), qPrintable(messageTexts()));
        // After an error, PostgreSQL rejects further statements in the transaction until it is
        // rolled back, at least to a savepoint. These reads therefore show two things: the right
        // rows were kept, and the session can still be used.
        QCOMPARE(materials(4004), gravados);
        QCOMPARE(sessionText(QStringLiteral("select count(*) from kavra_mat.fornecedor where codigo_fornecedor = 4004")),
                 QStringLiteral("1"));
        QCOMPARE(pairs(4004), QStringLiteral("1.1"));

        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        // What survived the refusal must also be possible to commit, so the counts below are taken
        // through adminValue.
        QVERIFY(m_detail->ConfirmaTransacao());
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_mat.grupo_fornecedor where codigo_fornecedor = 4004"))
                     .toInt(),
                 1);
        // The data rows expect at most one kept material, which is why the count is simply 0 or 1.
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_mat.material_fornecedor where codigo_fornecedor = 4004"))
                     .toInt(),
                 gravados.isEmpty() ? 0 : 1);
    }

    // The material form: answering No to "all materials" opens it for one
    // new material; leaving "Material" copies the code into the supplier's
    // code while that is empty, and leaves a filled one alone; a material the supplier has already is refused with
    // its own message and the form stays open. Opened for a change, the
    // material cannot be changed and the supplier's code has the focus.
    void theMaterialForm()
    {
        moreMaterials();
        TF_Entidade2_Fornecedor &f = openSupplier(comListas);
        clickRow(f.grdFamiliaGrupo, 0);
        QString nome, copiado, mantido, recusa;
        QString foco;
        // One button serves both ways of adding. Yes would link all the materials of the pair,
        // while No goes on to the form that onSubForm waits for.
        MessageService::queueAnswer(ui::Answer::No);
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Material>(f.btnAdicionaMaterial, [&](TF_Entidade2_Fornecedor_Material &m) {
            QCOMPARE(m.windowTitle(), QStringLiteral("Material"));
            foco = m.focusWidget() ? m.focusWidget()->objectName() : QString();
            QVERIFY(m.dbeMaterial->isEnabled() && !m.dbeMaterial->isReadOnly() && m.sbPesquisaMaterial->isEnabled());
            // 1001 is linked to this supplier already, so it serves twice: for the copy into the
            // empty supplier's code and for the refusal on saving.
            typeInto(m.dbeMaterial, QStringLiteral("1001"));
            copiado = m.dbeCtrlInterno->text();
            // This text is typed once and must outlive the refused save, since the row finally
            // stored for 1003 is expected to carry it.
            typeInto(m.dbeDescricao, QStringLiteral("UREIA BIG BAG"));
            QTest::mouseClick(m.B_Grava, Qt::LeftButton);
            QVERIFY(m.isVisible());
            recusa = lastText();
            typeInto(m.dbeMaterial, QStringLiteral("1003"));
            nome = m.lbDescricao->text();
            // The box still holds 1001 from the first material and so counts as filled. Changing
            // the material to 1003 must not overwrite it.
            mantido = m.dbeCtrlInterno->text();
            typeInto(m.dbeCtrlInterno, QStringLiteral("BS-UG"));
            QTest::mouseClick(m.B_Grava, Qt::LeftButton);
            QVERIFY(!m.isVisible());
        }));
        QCOMPARE(foco, QStringLiteral("dbeMaterial"));
        QCOMPARE(recusa, QStringLiteral("Este material já está cadastrado."));
        QCOMPARE(nome, QStringLiteral("UREIA GRANULADA"));
        QCOMPARE(copiado, QStringLiteral("1001"));
        QCOMPARE(mantido, QStringLiteral("1001"));
        // modifica tells which way the material form was last opened: false after adding, true
        // after the change further down.
        QVERIFY(!f.modifica);
        QCOMPARE(sessionText(QStringLiteral("select concat(codigo_material_fornecedor, '/', descricao) from"
                                            " kavra_mat.material_fornecedor where codigo_fornecedor = 1001"
                                            " and codigo_material = 1003")),
                 QStringLiteral("BS-UG/UREIA BIG BAG"));
        // Only 1001 and 1003 are listed. 1004 exists in the same group but was never linked to
        // this supplier.
        QCOMPARE(f.grdMaterial->model()->rowCount(), 2);
        QCOMPARE(f.qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 1003);

        clickRow(f.grdMaterial, 0);
        bool travado = false;
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Material>(f.btnModificaMaterial, [&](TF_Entidade2_Fornecedor_Material &m) {
            // Being disabled and being read-only are separate properties of the box, and both are
            // required along with the disabled search button.
            travado = !m.dbeMaterial->isEnabled() && m.dbeMaterial->isReadOnly() && !m.sbPesquisaMaterial->isEnabled();
            foco = m.focusWidget() ? m.focusWidget()->objectName() : QString();
            nome = m.lbDescricao->text();
            typeInto(m.dbeCtrlInterno, QStringLiteral("BS-UR50"));
            QTest::mouseClick(m.B_Grava, Qt::LeftButton);
        }));
        QVERIFY(f.modifica);
        QVERIFY(travado);
        QCOMPARE(foco, QStringLiteral("dbeCtrlInterno"));
        QCOMPARE(nome, QStringLiteral("UREIA AGRÍCOLA 45% N"));
        QCOMPARE(sessionText(QStringLiteral("select codigo_material_fornecedor from kavra_mat.material_fornecedor"
                                            " where codigo_fornecedor = 1001 and codigo_material = 1001")),
                 QStringLiteral("BS-UR50"));
        // The change must leave the list on the row that was edited.
        QCOMPARE(f.qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 1001);
    }

    // The search box finds the first row by the start of the chosen column;
    // the titles sort.
    void searchingTheLists()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(comListas);
        QCOMPARE(f.cbPesquisaFamiliaGrupo->currentIndex(), 0);
        // Opening the tab puts the focus in the search box. The cast gives both sides the same
        // type, which QCOMPARE requires.
        QCOMPARE(f.focusWidget(), static_cast<QWidget *>(f.edtPesquisaFamiliaGrupo));
        QTest::keyClicks(f.edtPesquisaFamiliaGrupo, QStringLiteral("2x"));
        QCOMPARE(f.edtPesquisaFamiliaGrupo->text(), QStringLiteral("2")); // codes take digits only
        // The search runs as the text is typed: there is no Enter key and no button. The rejected
        // letter does not disturb it.
        QCOMPARE(f.qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger(), 2);
        // Entry 0 searches by family code and entry 3 by group description, where letters are
        // accepted.
        f.cbPesquisaFamiliaGrupo->setCurrentIndex(3);
        f.edtPesquisaFamiliaGrupo->setFocus();
        // Lower case finds FOSFATADOS, so the search ignores case. The earlier 2 must have left
        // the box by now, or the text searched for would be "2fos".
        QTest::keyClicks(f.edtPesquisaFamiliaGrupo, QStringLiteral("fos"));
        QCOMPARE(f.qryGrupoFornecedor->fieldByName(QStringLiteral("DESCRICAO_GRUPO")).asString(), QStringLiteral("FOSFATADOS"));
        // Moving the pair list by a search moves the material list too: the pair 1.2 brings 1002.
        QCOMPARE(f.qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 1002);

        // A click on a title sorts by that column, a second click the other way.
        QHeaderView *titulos = f.grdFamiliaGrupo->horizontalHeader();
        // Section 3 is the group's name. The point lies 10 pixels inside its left edge, away from
        // the border that resizes columns, and is in viewport coordinates like the clicks below.
        const QPoint nomeGrupo(titulos->sectionViewportPosition(3) + 10, titulos->height() / 2);
        // Reads the names in the order the grid shows them, so it must be called again after each
        // sort.
        const auto grupos = [&f] {
            QStringList out;
            for (int row = 0; row < f.grdFamiliaGrupo->model()->rowCount(); ++row)
                out << f.grdFamiliaGrupo->model()->index(row, 3).data().toString();
            return out.join(QLatin1Char(','));
        };
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, nomeGrupo);
        QCOMPARE(grupos(), QStringLiteral("FOSFATADOS,HERBICIDAS,NITROGENADOS"));
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, nomeGrupo);
        QCOMPARE(grupos(), QStringLiteral("NITROGENADOS,HERBICIDAS,FOSFATADOS"));
    }

    // The grids' keys: Ctrl+Delete asks to delete the pair, Enter opens the
    // material for a change, Insert opens a new pair.
    void theListKeys()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(comListas);
        // The pair 2.1 has no materials, so Ctrl+Delete reaches the question. On 1.1 the deletion
        // would be refused before it.
        clickRow(f.grdFamiliaGrupo, 2);
        MessageService::queueAnswer(ui::Answer::No);
        QTest::keyClick(f.grdFamiliaGrupo, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(lastText(), QStringLiteral("Deseja excluir esta linha?"));
        QCOMPARE(pairs(1001), QStringLiteral("1.1,1.2,2.1"));

        clickRow(f.grdFamiliaGrupo, 0);
        clickRow(f.grdMaterial, 0);
        QString material;
        // onSubForm opens its form with a button click. Here a key opens it, so the driver is set
        // up directly and has to end the dialog itself.
        ui::ModalDriver driver([&](QWidget *modal) {
            if (auto *m = qobject_cast<TF_Entidade2_Fornecedor_Material *>(modal))
                material = m->dbeMaterial->text();
            static_cast<QDialog *>(modal)->done(QDialog::Rejected);
        });
        QTest::keyClick(f.grdMaterial, Qt::Key_Return);
        QVERIFY(driver.ran());
        QCOMPARE(material, QStringLiteral("1001"));

        bool novo = false;
        ui::ModalDriver outro([&](QWidget *modal) {
            // Insert state, read from the form's own query, tells a new pair from the current one
            // opened for a change.
            if (auto *g = qobject_cast<TF_Entidade2_Fornecedor_Grupo *>(modal))
                novo = g->qryGrupoFornecedor->state() == db::DataSetState::Insert;
            static_cast<QDialog *>(modal)->done(QDialog::Rejected);
        });
        QTest::keyClick(f.grdFamiliaGrupo, Qt::Key_Insert);
        QVERIFY(outro.ran());
        QVERIFY(novo);
    }

    // The texts follow the language; the sub-forms take the language shown.
    void captionsFollowTheLanguage()
    {
        ui::LanguageDispatcher idioma;
        TF_Entidade2_Fornecedor &f = openSupplier(comListas);
        // The form is already open, so its button, column titles and search choices must be
        // translated in place.
        idioma.setActiveLanguage(ui::LanguageDispatcher::English);
        QCOMPARE(f.btnAdicionaTodos->text(), QStringLiteral("Add &All"));
        QCOMPARE(f.grdMaterial->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Material Description"));
        QCOMPARE(f.cbPesquisaFamiliaGrupo->itemText(3), QStringLiteral("Group Description"));
        // This dialog is created after the switch and has to pick up English by itself when it
        // opens.
        QString titulo;
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Grupo_Adiciona>(
            f.btnAdicionaTodos, [&](TF_Entidade2_Fornecedor_Grupo_Adiciona &a) {
                titulo = a.windowTitle() + QLatin1Char('|') + a.lbFamilia->text();
                QTest::mouseClick(a.SpeedButton1, Qt::LeftButton);
            }));
        QCOMPARE(titulo, QStringLiteral("Family / Group|<All>"));
        idioma.setActiveLanguage(ui::LanguageDispatcher::Spanish);
        QCOMPARE(f.btnExcluiFamiliaGrupo->text(), QStringLiteral("&Elimina"));
        // Going back checks that the first texts are restored, not only replaced, and ends in the
        // language the other tests expect.
        idioma.setActiveLanguage(ui::LanguageDispatcher::Portuguese);
        QCOMPARE(f.btnAdicionaTodos->text(), QStringLiteral("Adicionar &Todos"));
    }

    // An inactive entity's supplier: nothing of the lists can be changed.
    void anInactiveEntityLocksTheLists()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(1003);
        // The one pair matters: with an empty list, the change and delete buttons for pairs would
        // be disabled anyway and would prove nothing about the inactive entity.
        QCOMPARE(f.grdFamiliaGrupo->model()->rowCount(), 1);
        for (QToolButton *b : {f.btnAdicionaFamiliaGrupo, f.btnModificaFamiliaGrupo, f.btnExcluiFamiliaGrupo,
                               f.btnAdicionaTodos, f.btnAdicionaMaterial, f.btnModificaMaterial, f.btnExcluiMaterial})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    }

    // Pictures of the tab and its sub-forms, written when KAVRA_SUPPLIER_PICTURES names a folder.
    void pictures()
    {
        const QString folder = qEnvironmentVariable("KAVRA_SUPPLIER_PICTURES");
        if (folder.isEmpty())
            QSKIP("KAVRA_SUPPLIER_PICTURES is not set");
        QDir().mkpath(folder);
        TF_Entidade2_Fornecedor &f = openSupplier(comListas);
        // Gives the event loop a short time to finish layout and painting before the widget is
        // grabbed.
        QTest::qWait(20);
        QVERIFY(f.grab().save(QDir(folder).filePath(QStringLiteral("tsFornecimento.png"))));
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Grupo>(f.btnModificaFamiliaGrupo, [&](TF_Entidade2_Fornecedor_Grupo &g) {
            QTest::qWait(20);
            g.grab().save(QDir(folder).filePath(QStringLiteral("F_Entidade2_Fornecedor_Grupo.png")));
            // Nothing was edited in the form, so leaving it needs no queued answer. The same holds
            // for the material form below.
            QTest::mouseClick(g.B_Sair, Qt::LeftButton);
        }));
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Material>(f.btnModificaMaterial, [&](TF_Entidade2_Fornecedor_Material &m) {
            QTest::qWait(20);
            m.grab().save(QDir(folder).filePath(QStringLiteral("F_Entidade2_Fornecedor_Material.png")));
            QTest::mouseClick(m.B_Sair, Qt::LeftButton);
        }));
        QVERIFY(onSubForm<TF_Entidade2_Fornecedor_Grupo_Adiciona>(
            f.btnAdicionaTodos, [&](TF_Entidade2_Fornecedor_Grupo_Adiciona &a) {
                QTest::qWait(20);
                a.grab().save(QDir(folder).filePath(QStringLiteral("F_Entidade2_Fornecedor_Grupo_Adiciona.png")));
                QTest::mouseClick(a.SpeedButton1, Qt::LeftButton);
            }));
    }
};

// The constructor of this static object registers the test class at program start, so no other
// code here refers to it. The moc include must follow the class, because a class with Q_OBJECT
// that is defined in a source file needs its generated code compiled in the same unit.
static RegisterTest<SupplierSupplyTest> registerSupplierSupply;

#include "tst_supplier_supply.moc"
