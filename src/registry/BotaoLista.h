#pragma once

#include <QStyle>

#include <initializer_list>

class QHBoxLayout;
class QToolButton;
class QWidget;

namespace registry {

// A list's button as the registry's tabs draw them: icon and caption side
// by side, never taking the focus from the grid it acts on.
QToolButton *novoBotaoLista(QWidget *parent, const char *name, QStyle::StandardPixmap icon);
// A search button ("...") beside a code box; F3 in the box presses it.
QToolButton *novoBotaoBusca(QWidget *parent, const char *name);
// A row of buttons, left-aligned.
QHBoxLayout *linhaDeBotoes(std::initializer_list<QWidget *> botoes);

} // namespace registry
