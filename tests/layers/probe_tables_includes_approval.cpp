// Must not build: the master tables see no screen of a layer beside them.
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
