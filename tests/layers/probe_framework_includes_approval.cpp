// Must not build: the base forms see no screen built on them.
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
