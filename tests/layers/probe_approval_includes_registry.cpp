// Must not build: the approval screen reaches the registry only through the
// module above both.
#include "registry/TF_Entidade2.h"
