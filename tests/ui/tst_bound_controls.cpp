// Edit masks and display formats kept on fields, which the controls bound to
// them follow, and the data-aware radio group, driven with the keyboard and the mouse.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DatasetModel.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace db;

namespace {

const QString cnpjMask = QStringLiteral("00.000.000/0000-00;0;_");
const QString cpfMask = QStringLiteral("000.000.000-00;0;_");

} // namespace

class BoundControlsTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<Query> m_query;
    std::unique_ptr<UpdateSql> m_update;
    std::unique_ptr<DataSource> m_source;
    std::unique_ptr<QWidget> m_form;
    ui::DBEdit *m_edit = nullptr;
    ui::DBEdit *m_other = nullptr;
    ui::DBRadioGroup *m_group = nullptr;

    Field &field(const char *name) { return m_query->fieldByName(QString::fromLatin1(name)); }

    // Types into the box as a user does: focus, everything selected, keys, Tab.
    void typeInto(QLineEdit *edit, const QString &keys)
    {
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

private slots:
    void init()
    {
        ScreenTest::init();
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_pessoa (id numeric primary key, tipo varchar(1), documento varchar(20),"
            " cep varchar(9), uf varchar(2), ativo numeric(1));"
            "insert into kavra.teste_pessoa values (1, 'J', '31058247000192', '87020-025', 'PR', 1),"
            " (2, 'F', '27481536937', null, 'MS', 0), (3, 'X', null, null, null, null);"
            "grant all on kavra.teste_pessoa to kavra_user"));
        m_query = std::make_unique<Query>();
        m_query->setSql(QStringLiteral("select * from kavra.teste_pessoa order by id"));
        m_query->setCachedUpdates(true);
        m_update = std::make_unique<UpdateSql>();
        m_update->setModifySql(QStringLiteral("update kavra.teste_pessoa set tipo = :tipo, documento = :documento,"
                                              " cep = :cep, uf = :uf, ativo = :ativo where id = :OLD_id"));
        m_query->setUpdateObject(m_update.get());
        m_query->open();
        m_source = std::make_unique<DataSource>(nullptr, m_query.get());

        m_form = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_form.get());
        layout->addWidget(m_edit = new ui::DBEdit);
        layout->addWidget(m_other = new ui::DBEdit);
        layout->addWidget(m_group = new ui::DBRadioGroup);
        m_group->setObjectName(QStringLiteral("dbrgFormaJuridica"));
        m_group->setItems({QStringLiteral("Pessoa Jurídica"), QStringLiteral("Pessoa Física"), QStringLiteral("Exterior")},
                          {QStringLiteral("J"), QStringLiteral("F"), QStringLiteral("E")});
        m_group->setColumns(3);
        QVERIFY(showActive(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        m_source.reset();
        m_query.reset();
        m_update.reset();
        ScreenTest::cleanup();
    }

    // ---- field masks

    void theBoxTypesThroughTheFieldsMask_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("document without the mask's literals") << "documento" << cnpjMask << "44038188000132"
                                                              << "44038188000132" << "44.038.188/0001-32";
        QTest::newRow("document with them") << "documento" << QStringLiteral("00.000.000/0000-00;1;_") << "44038188000132"
                                            << "44.038.188/0001-32" << "44.038.188/0001-32";
        QTest::newRow("postal code") << "cep" << QStringLiteral("00000\\-000;1;_") << "86010010" << "86010-010" << "86010-010";
        QTest::newRow("state in capitals") << "uf" << QStringLiteral(">ll") << "sc" << "SC" << "SC";
        QTest::newRow("no mask") << "documento" << QString() << "abc123" << "abc123" << "abc123";
    }
    void theBoxTypesThroughTheFieldsMask()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, mask);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        m_query->fieldByName(fieldName).setEditMask(mask);
        m_edit->setDataSource(m_source.get(), fieldName);
        QCOMPARE(m_edit->editMask(), mask);
        typeInto(m_edit, keys);
        m_query->post();
        QCOMPARE(m_query->fieldByName(fieldName).asString(), stored);
        QCOMPARE(m_edit->displayText(), shown);
    }

    // The legal-form switch changes a field's mask while its box is shown.
    void aMaskChangedLaterIsFollowed()
    {
        m_edit->setDataSource(m_source.get(), QStringLiteral("documento"));
        field("documento").setEditMask(cnpjMask);
        QCOMPARE(m_edit->displayText(), QStringLiteral("31.058.247/0001-92"));
        m_query->next();
        field("documento").setEditMask(cpfMask);
        QCOMPARE(m_edit->editMask(), cpfMask);
        QCOMPARE(m_edit->displayText(), QStringLiteral("274.815.369-37"));
        typeInto(m_edit, QStringLiteral("11144477735"));
        m_query->post();
        QCOMPARE(field("documento").asString(), QStringLiteral("11144477735"));
        field("documento").setEditMask(QString());
        QCOMPARE(m_edit->editMask(), QString());
        QCOMPARE(m_edit->text(), QStringLiteral("11144477735"));
    }

    // Every box of the field follows, also one of another form bound later,
    // and the mask stays with the field when the query opens again.
    void everyBoxOfTheFieldFollows()
    {
        m_edit->setDataSource(m_source.get(), QStringLiteral("cep"));
        field("cep").setEditMask(QStringLiteral("00000\\-000;1;_"));
        DataSource otherForm(nullptr, m_query.get());
        m_other->setDataSource(&otherForm, QStringLiteral("cep"));
        QCOMPARE(m_other->editMask(), field("cep").editMask());
        m_query->close();
        QCOMPARE(m_edit->editMask(), QString());
        m_query->open();
        QCOMPARE(m_edit->editMask(), QStringLiteral("00000\\-000;1;_"));
        QCOMPARE(m_other->editMask(), QStringLiteral("00000\\-000;1;_"));
        QCOMPARE(m_other->displayText(), QStringLiteral("87020-025"));
    }

    // A display format set once the query is open (as screens do after
    // opening) shows at once in a label and in a grid of the field.
    void aDisplayFormatSetLaterIsShown()
    {
        ui::DBText label;
        label.setDataSource(m_source.get(), QStringLiteral("id"));
        ui::DatasetModel model(m_query.get());
        model.setColumns({ui::GridColumn{QStringLiteral("id"), QStringLiteral("Id")}});
        QCOMPARE(label.text(), QStringLiteral("1"));
        QSignalSpy redrawn(&model, &QAbstractItemModel::dataChanged);
        field("id").setDisplayFormat(QStringLiteral(",0.00"));
        QCOMPARE(label.text(), QStringLiteral("1,00"));
        QCOMPARE(redrawn.size(), 1);
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("3,00"));
        m_query->next();
        QCOMPARE(label.text(), QStringLiteral("2,00"));
    }

    // ---- radio group

    void aClickStoresTheItemsValue_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("changes");
        QTest::newRow("legal person") << 0 << "J" << true;
        QTest::newRow("natural person, as it was") << 1 << "F" << false;
        QTest::newRow("foreign party") << 2 << "E" << true;
    }
    void aClickStoresTheItemsValue()
    {
        QFETCH(int, item);
        QFETCH(QString, stored);
        QFETCH(bool, changes);
        m_group->setDataSource(m_source.get(), QStringLiteral("tipo"));
        m_query->next(); // 'F'
        QCOMPARE(m_group->itemIndex(), 1);
        QSignalSpy clicks(m_group, &ui::DBRadioGroup::itemClicked);
        QTest::mouseClick(m_group->button(item), Qt::LeftButton);
        QCOMPARE(field("tipo").asString(), stored);
        QCOMPARE(m_group->itemIndex(), item);
        // The checked item clicked again is no change and no click.
        QCOMPARE(clicks.size(), changes ? 1 : 0);
        if (changes)
            QCOMPARE(clicks.first().at(0).toInt(), item);
        QCOMPARE(m_query->state(), changes ? DataSetState::Edit : DataSetState::Browse);
    }

    void arrowKeysMoveTheChoice()
    {
        m_group->setDataSource(m_source.get(), QStringLiteral("tipo"));
        QSignalSpy clicks(m_group, &ui::DBRadioGroup::itemClicked);
        m_group->button(0)->setFocus();
        QTRY_VERIFY(m_group->button(0)->hasFocus());
        QTest::keyClick(m_group->button(0), Qt::Key_Right);
        QCOMPARE(field("tipo").asString(), QStringLiteral("F"));
        QCOMPARE(clicks.size(), 1);
    }

    void numbersAndValuesThatAreNoItem()
    {
        m_group->setItems({QStringLiteral("Ativa"), QStringLiteral("Inativa")}, {1, 0});
        m_group->setDataSource(m_source.get(), QStringLiteral("ativo"));
        QCOMPARE(m_group->itemIndex(), 0); // numeric(1) 1 is item 1's 1
        m_query->next();
        QCOMPARE(m_group->itemIndex(), 1);
        m_query->next(); // null
        QCOMPARE(m_group->itemIndex(), -1);
        QVERIFY(!m_group->button(0)->isChecked() && !m_group->button(1)->isChecked());
        QTest::mouseClick(m_group->button(1), Qt::LeftButton);
        QCOMPARE(field("ativo").asInteger(), 0);
        QVERIFY(!field("ativo").isNull());
    }

    void aRecordThatCannotChangeKeepsItsChoice()
    {
        m_source->setAutoEdit(false);
        m_group->setDataSource(m_source.get(), QStringLiteral("tipo"));
        QSignalSpy clicks(m_group, &ui::DBRadioGroup::itemClicked);
        QTest::mouseClick(m_group->button(2), Qt::LeftButton);
        QCOMPARE(field("tipo").asString(), QStringLiteral("J"));
        QCOMPARE(m_group->itemIndex(), 0);
        QCOMPARE(clicks.size(), 0);
    }

    void itemsLieInColumns()
    {
        QCOMPARE(m_group->button(0)->y(), m_group->button(2)->y());
        QVERIFY(m_group->button(0)->x() < m_group->button(1)->x());
        m_group->setColumns(1);
        QTRY_VERIFY(m_group->button(0)->y() < m_group->button(1)->y());
        QCOMPARE(m_group->button(0)->x(), m_group->button(2)->x());
    }

    void anUnboundGroupTellsItsClicks()
    {
        QSignalSpy clicks(m_group, &ui::DBRadioGroup::itemClicked);
        QTest::mouseClick(m_group->button(2), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(m_group->value().toString(), QStringLiteral("E"));
        m_group->setItemCaption(2, QStringLiteral("Foreign"));
        QCOMPARE(m_group->button(2)->text(), QStringLiteral("Foreign"));
    }
};

QTEST_MAIN(BoundControlsTest)
#include "tst_bound_controls.moc"
