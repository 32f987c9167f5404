// Must not build: the registry and the approval screens are side by side.
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
