// The entity detail's role panel and its activation.
#include "EntityDetailTest.h"

#include "TestRegistry.h"

class EntityDetailRolesTest : public EntityDetailTest {
    Q_OBJECT
private slots:
};

static RegisterTest<EntityDetailRolesTest> registerEntityDetailRoles;

#include "tst_entity_detail_roles.moc"
