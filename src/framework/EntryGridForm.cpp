/*
 * Builds the toolbar and pop-up menu of a list screen and passes the clicks on its record, filter
 * and print buttons to virtual handlers, so a derived screen supplies the behaviour. Menu items
 * are tied to the buttons they press, and followButtons() copies the enabled state of the record
 * buttons to them. Showing the form runs FormShow(), printing goes through previewListing(), and
 * destruction closes MainTable. The generation given at construction decides which buttons exist
 * and which captions they get.
 */
#include "framework/EntryGridForm.h"

#include "framework/TF_Listagem.h"
#include "framework/TF_Listagem5.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"

#include <QAction>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

namespace framework {

EntryGridForm::EntryGridForm(QWidget *owner, Generation generation) : BaseForm(owner, 70), m_generation(generation)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    QStyle *s = style();
    B_Novo = addToolButton(QStringLiteral("B_Novo"), s->standardIcon(QStyle::SP_FileIcon));
    B_Altera = addToolButton(QStringLiteral("B_Altera"), s->standardIcon(QStyle::SP_FileDialogDetailedView));
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), s->standardIcon(QStyle::SP_TrashIcon));
    // In generation Two both pointers stay null, so code that touches these two buttons has to
    // test the generation first, as retranslateUi() does.
    if (generation == Generation::Five) {
        B_Localiza = addToolButton(QStringLiteral("B_Localiza"), s->standardIcon(QStyle::SP_FileDialogContentsView));
        B_Pesquisa_Principal = addToolButton(QStringLiteral("B_Pesquisa_Principal"),
                                             s->standardIcon(QStyle::SP_FileDialogContentsView));
        B_Pesquisa_Principal->hide();
        onClick(B_Localiza, [this] { B_LocalizaClick(); });
    }
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), s->standardIcon(QStyle::SP_FileDialogListView));
    B_Print = addToolButton(QStringLiteral("B_Print"),
                            QIcon::fromTheme(QStringLiteral("document-print"), s->standardIcon(QStyle::SP_FileIcon)));
    // The exit button has to exist before the menu is built, because Sair1 is tied to B_Sair.
    addExitButton();
    // The lambdas call the handlers virtually at click time, so an override in the derived screen
    // runs although it is not yet constructed here.
    onClick(B_Novo, [this] { B_NovoClick(); });
    onClick(B_Altera, [this] { B_AlteraClick(); });
    onClick(B_Exclui, [this] { B_ExcluiClick(); });
    onClick(B_Filtro, [this] { B_FiltroClick(); });
    onClick(B_Print, [this] { B_PrintClick(); });

    PopupMenu1 = addPopupMenu(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Novo1"), Qt::Key_Insert, B_Novo);
    Altera1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    // Comes last because it dereferences every button and action made above.
    EntryGridForm::retranslateUi();
}

EntryGridForm::~EntryGridForm()
{
    // MainTable is a QPointer, so it reads as null when the dataset was destroyed earlier. The
    // guard is there because an exception leaving a destructor would end the program.
    if (MainTable)
        ui::guard([this] { MainTable->close(); });
}

void EntryGridForm::B_LocalizaClick()
{
    clearActiveControl();
}

void EntryGridForm::followButtons()
{
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
}

void EntryGridForm::previewListing(ui::DataGrid *grid, bool secondBase)
{
    // The caption is read at each call, so the title follows a window title changed after
    // construction.
    const QString title = tr("Listagem ") + windowTitle();
    if (secondBase) {
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid);
        listing.QRLabel1->text = title;
        listing.Preview(this);
    } else {
        TF_Listagem listing;
        listing.CriaRelatorio(grid);
        listing.QRLabel1->text = title;
        listing.Preview(this);
    }
}

void EntryGridForm::showEvent(QShowEvent *event)
{
    BaseForm::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window, and must not run the opening logic again.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(); });
}

void EntryGridForm::retranslateUi()
{
    const bool five = m_generation == Generation::Five;
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    // NO_Update is read at each run, so a change of the flag reaches the caption at the next call.
    // The menu item Altera1 keeps "&Altera" either way.
    B_Altera->setText(NO_Update && !five ? tr("&Visualiza") : tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    if (five) {
        B_Localiza->setText(tr("&Localiza"));
        B_Localiza->setToolTip(tr("Localiza um registro"));
        B_Pesquisa_Principal->setText(tr("&Pesquisa"));
        B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    }
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(five ? tr("Fechar a janela") : tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

} // namespace framework
