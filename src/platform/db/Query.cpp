#include "platform/db/Query.h"

#include "platform/core/Formats.h"
#include "platform/db/Database.h"
#include "platform/core/Error.h"
#include "platform/db/PgCursor.h"
#include "platform/db/PgStatement.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include <QCoreApplication>

#include <QHash>

#include <algorithm>
#include <optional>

namespace db {

namespace {
// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(db::Query)
};
} // namespace

Query::Query(QObject *owner, const QString &databaseName) : QObject(owner), m_databaseName(databaseName) {}

Query::~Query() = default;

QString Query::name() const
{
    if (!objectName().isEmpty())
        return objectName();
    for (const QString &line : m_sql)
        if (!line.trimmed().isEmpty())
            return line.trimmed().left(60);
    return QStringLiteral("Query");
}

Database &Query::database() const
{
    Database *d = Database::find(m_databaseName);
    if (!d)
        throw core::Error(Texts::tr("%1: o banco de dados %2 não existe.").arg(name(), m_databaseName));
    return *d;
}

void Query::setSql(const QString &text)
{
    m_sql = text.split(QLatin1Char('\n'));
}

void Query::refreshParams()
{
    const QString text = m_sql.join(QLatin1Char('\n'));
    if (text == m_preparedFor && !m_positional.isEmpty())
        return;
    const PositionalSql p = toPositional(text);
    m_params.rebuild(p.names);
    m_positional = p.text;
    m_preparedFor = text;
}

Params &Query::params()
{
    refreshParams();
    return m_params;
}

Param &Query::paramByName(const QString &name)
{
    return params().byName(name, this->name());
}

QList<Param> Query::boundParams() const
{
    return QList<Param>(m_params.begin(), m_params.end());
}

void Query::requireActive() const
{
    if (m_state == DataSetState::Inactive)
        throw core::Error(Texts::tr("%1: a consulta não está aberta.").arg(name()));
}

void Query::requireBrowse()
{
    requireActive();
    checkBrowseMode();
}

void Query::setState(DataSetState s)
{
    if (m_state == s)
        return;
    m_state = s;
    if (!controlsDisabled())
        emit stateChanged();
}

void Query::buildFields(const PgResult &r)
{
    QStringList names;
    for (int c = 0; c < r.columnCount(); ++c)
        names << r.columnName(c);
    for (const CalcField &cf : m_calcFields)
        names << cf.name;

    bool same = int(m_fields.size()) == names.size();
    for (int i = 0; same && i < names.size(); ++i)
        same = m_fields[size_t(i)]->fieldName() == names[i];
    if (same)
        return; // keep the fields, with their labels and formats
    m_fields.clear();
    for (int c = 0; c < r.columnCount(); ++c)
        m_fields.push_back(std::make_unique<Field>(this, c, names[c], r.columnType(c), false));
    for (const CalcField &cf : m_calcFields) {
        const int index = int(m_fields.size());
        m_fields.push_back(std::make_unique<Field>(this, index, cf.name, cf.type, true));
    }
}

void Query::open()
{
    if (active())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    refreshParams();
    std::deque<Row> fetched;
    if (m_fetchBatch > 0) {
        auto cursor = std::make_unique<PgCursor>(database(), m_positional, boundParams());
        fetched = readRows(*cursor->fetch(m_fetchBatch), true);
        if (int(fetched.size()) == m_fetchBatch) {
            // Before a rollback that would drop the cursor, the rest is read.
            cursor->readToEnd = [this] { fetchAll(); };
            m_cursor = std::move(cursor);
        }
    } else {
        // Rows are read as they arrive, and become the query's only when all came.
        PgRowStream stream(database(), m_positional, boundParams());
        fetched = readRows(stream, true);
    }
    m_rows = std::move(fetched);
    const int rows = recordCount();
    clearChanges();
    m_deleted.clear();
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    m_state = DataSetState::Browse;
    if (!m_calcFields.empty() && onCalcFields)
        for (int i = 0; i < rows; ++i)
            calculate(i);
    if (!controlsDisabled()) {
        emit stateChanged();
        emit dataReset();
        emit currentChanged(m_current);
    }
    if (afterOpen)
        afterOpen(*this);
    if (afterScroll)
        afterScroll(*this);
}

// The rows of a stream; the first result describes the fields when asked.
std::deque<Query::Row> Query::readRows(PgRowStream &stream, bool describeFields)
{
    std::unique_ptr<PgResult> r = stream.next();
    if (!r || !r->hasRows())
        throw core::Error(Texts::tr("%1: o comando não devolve registros para abrir.").arg(name()));
    if (describeFields)
        buildFields(*r);
    const int columns = r->columnCount();
    const int width = fieldCount();
    std::deque<Row> fetched;
    for (; r; r = stream.next()) {
        if (r->rowCount() == 0)
            continue; // the closing result
        Row row;
        row.values.reserve(width);
        for (int c = 0; c < columns; ++c)
            row.values.append(r->value(0, c));
        for (int c = columns; c < width; ++c)
            row.values.append(QVariant());
        row.id = m_nextId++;
        fetched.push_back(std::move(row));
    }
    return fetched;
}

void Query::fetchMore()
{
    if (!m_cursor || !active())
        return;
    std::deque<Row> more;
    try {
        more = readRows(*m_cursor->fetch(m_fetchBatch), false);
    } catch (...) {
        m_cursor.reset(); // no more rows come from a failed cursor
        throw;
    }
    if (int(more.size()) < m_fetchBatch)
        m_cursor.reset(); // every row was read: the cursor closes
    if (more.empty())
        return;
    const int first = recordCount();
    const int last = first + int(more.size()) - 1;
    const bool announce = !controlsDisabled();
    if (announce)
        emit rowsAboutToBeFetched(first, last);
    for (Row &row : more)
        m_rows.push_back(std::move(row));
    if (!m_calcFields.empty() && onCalcFields)
        for (int i = first; i <= last; ++i)
            calculate(i);
    if (announce)
        emit rowsFetched(first, last);
}

void Query::fetchAll()
{
    while (m_cursor && active())
        fetchMore();
}

void Query::close()
{
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    m_cursor.reset();
    m_rows.clear();
    m_deleted.clear();
    clearChanges();
    m_buffer = Row();
    m_bufferModified = false;
    m_current = -1;
    m_bof = m_eof = true;
    m_state = DataSetState::Inactive;
    if (!controlsDisabled()) {
        emit stateChanged();
        emit dataReset();
        emit currentChanged(-1);
    }
    if (afterClose)
        afterClose(*this);
}

void Query::execSql()
{
    refreshParams();
    std::unique_ptr<PgResult> r = executeStatement(database(), m_positional, boundParams());
    m_rowsAffected = r->rowsAffected();
}

Field *Query::findField(const QString &name)
{
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : m_fields[size_t(i)].get();
}

int Query::fieldIndex(const QString &name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i]->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Field &Query::fieldByName(const QString &name)
{
    if (Field *f = findField(name))
        return *f;
    throw core::Error(Texts::tr("%1: campo '%2' não encontrado.").arg(this->name(), name));
}

void Query::addCalculatedField(const QString &name, DataType type)
{
    if (active())
        throw core::Error(Texts::tr("%1: o campo calculado '%2' deve ser declarado antes de abrir a consulta.").arg(this->name(), name));
    m_calcFields.push_back({name, type});
    m_fields.clear();
}

void Query::calculate(int row)
{
    if (m_calcFields.empty() || !onCalcFields || row < 0)
        return;
    m_calcRow = row;
    try {
        onCalcFields(*this);
    } catch (...) {
        m_calcRow = -1;
        throw;
    }
    m_calcRow = -1;
}

void Query::notifyCurrent()
{
    if (!controlsDisabled())
        emit currentChanged(m_current);
}

void Query::moveTo(int row, bool force)
{
    if (m_rows.empty())
        return;
    row = qBound(0, row, recordCount() - 1);
    if (row == m_current && !force)
        return;
    if (beforeScroll)
        beforeScroll(*this);
    m_current = row;
    notifyCurrent();
    if (afterScroll)
        afterScroll(*this);
}

// The flags are set before moving, so that scroll handlers see them.
void Query::first()
{
    requireBrowse();
    m_bof = true;
    m_eof = m_rows.empty();
    moveTo(0, true);
}

void Query::last()
{
    requireBrowse();
    fetchAll();
    m_eof = true;
    m_bof = m_rows.empty();
    moveTo(recordCount() - 1, true);
}

void Query::next()
{
    requireBrowse();
    if (m_current + 1 >= recordCount())
        fetchMore();
    if (m_current + 1 < recordCount()) {
        m_bof = m_eof = false;
        moveTo(m_current + 1, false);
    } else {
        m_eof = true;
    }
}

void Query::prior()
{
    requireBrowse();
    if (m_current > 0) {
        m_bof = m_eof = false;
        moveTo(m_current - 1, false);
    } else {
        m_bof = true;
    }
}

void Query::moveBy(int distance)
{
    for (; distance > 0 && !m_eof; --distance)
        next();
    for (; distance < 0 && !m_bof; ++distance)
        prior();
}

void Query::setCurrentRow(int row)
{
    requireBrowse();
    if (row < 0 || row >= recordCount())
        return;
    m_bof = m_eof = false;
    moveTo(row, false);
}

namespace {

bool sameValue(const QVariant &a, const QVariant &b, DataType type, bool caseInsensitive, bool partial)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    switch (type) {
    case DataType::Integer:
    case DataType::Float: {
        const std::optional<core::Decimal> have = core::toDecimal(a);
        const std::optional<core::Decimal> wanted = core::toDecimal(b);
        return have && wanted && *have == *wanted;
    }
    case DataType::Date:
    case DataType::DateTime:
        return a.toDateTime() == b.toDateTime();
    default: {
        const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString text = a.toString();
        const QString wanted = b.toString();
        return partial ? text.startsWith(wanted, cs) : text.compare(wanted, cs) == 0;
    }
    }
}

} // namespace

bool Query::locate(const QString &fieldNames, const QVariant &values, bool caseInsensitive, bool partialKey)
{
    requireBrowse();
    const QStringList names = fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVariantList wanted;
    if (names.size() == 1)
        wanted << values;
    else
        wanted = values.toList();
    if (wanted.size() != names.size())
        throw core::Error(Texts::tr("%1: a localização precisa de um valor por campo.").arg(name()));
    QList<int> indexes;
    for (const QString &n : names)
        indexes << fieldByName(n.trimmed()).index();
    for (int r = 0;; ++r) {
        // Rows not read yet are read as the search reaches them.
        if (r == recordCount() && !allFetched())
            fetchMore();
        if (r >= recordCount())
            return false;
        bool match = true;
        for (int k = 0; match && k < indexes.size(); ++k)
            match = sameValue(m_rows[size_t(r)].values[indexes[k]], wanted[k], m_fields[size_t(indexes[k])]->dataType(),
                              caseInsensitive, partialKey);
        if (match) {
            m_bof = m_eof = false;
            moveTo(r, false);
            return true;
        }
    }
}

void Query::attachEditor(RecordEditor *editor)
{
    if (std::find(m_editors.begin(), m_editors.end(), editor) == m_editors.end())
        m_editors.push_back(editor);
}

void Query::detachEditor(RecordEditor *editor)
{
    std::erase(m_editors, editor);
}

void Query::updateRecord()
{
    // A copy: an editor's write may run code that binds or frees editors.
    const std::vector<RecordEditor *> editors = m_editors;
    for (RecordEditor *editor : editors)
        if (std::find(m_editors.begin(), m_editors.end(), editor) != m_editors.end())
            editor->writeToRecord();
}

void Query::checkBrowseMode()
{
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        updateRecord();
        if (m_bufferModified)
            post();
        else
            cancel();
    }
}

void Query::edit()
{
    requireActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    if (!m_cachedUpdates)
        throw core::Error(Texts::tr("%1: não é possível alterar uma consulta somente leitura.").arg(name()));
    if (beforeEdit)
        beforeEdit(*this);
    m_buffer = m_rows[size_t(m_current)];
    m_bufferFields = QBitArray(fieldCount());
    m_bufferModified = false;
    setState(DataSetState::Edit);
    if (afterEdit)
        afterEdit(*this);
}

void Query::insert()
{
    requireBrowse();
    insertAt(m_current < 0 ? 0 : m_current);
}

void Query::append()
{
    requireBrowse();
    fetchAll(); // the end of the rows, not of the rows read so far
    insertAt(recordCount());
}

// A new record at that position, in insert state, with the new-row events.
void Query::insertAt(int at)
{
    if (!m_cachedUpdates)
        throw core::Error(Texts::tr("%1: não é possível alterar uma consulta somente leitura.").arg(name()));
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    Row row;
    row.values.resize(fieldCount());
    row.status = UpdateStatus::Inserted;
    if (!controlsDisabled())
        emit rowAboutToBeInserted(at);
    m_rows.insert(m_rows.begin() + at, row);
    m_buffer = row;
    m_bufferFields = QBitArray(fieldCount());
    m_bufferModified = false;
    m_current = at;
    m_bof = m_eof = false;
    m_state = DataSetState::Insert;
    if (!controlsDisabled()) {
        emit rowInserted(at);
        emit stateChanged();
        emit currentChanged(at);
    }
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
}

void Query::clearChanges()
{
    m_changeOrder.clear();
    m_changed.clear();
}

void Query::noteChanged(const Row &row)
{
    if (m_changed.contains(row.id))
        return;
    m_changed.insert(row.id);
    m_changeOrder.push_back(row.id);
}

void Query::post()
{
    requireActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    updateRecord();
    if (beforePost)
        beforePost(*this);
    Row &row = m_rows[size_t(m_current)];
    if (m_state == DataSetState::Insert) {
        row.values = m_buffer.values;
        row.status = UpdateStatus::Inserted;
        row.id = m_nextId++;
        noteChanged(row);
    } else if (m_bufferModified) {
        if (row.status == UpdateStatus::Unmodified) {
            row.original = row.values;
            row.status = UpdateStatus::Modified;
        }
        row.values = m_buffer.values;
        noteChanged(row);
    }
    m_buffer = Row();
    m_bufferModified = false;
    m_state = DataSetState::Browse;
    calculate(m_current);
    if (!controlsDisabled())
        emit stateChanged();
    if (!controlsDisabled())
        emit rowChanged(m_current);
    if (afterPost)
        afterPost(*this);
}

void Query::cancel()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    if (beforeCancel)
        beforeCancel(*this);
    const bool inserting = m_state == DataSetState::Insert;
    m_buffer = Row();
    m_bufferModified = false;
    m_state = DataSetState::Browse;
    if (inserting) {
        const int at = m_current;
        if (!controlsDisabled())
            emit rowAboutToBeRemoved(at);
        m_rows.erase(m_rows.begin() + at);
        m_current = m_rows.empty() ? -1 : qMin(at, recordCount() - 1);
        m_eof = m_rows.empty();
        if (!controlsDisabled())
            emit rowRemoved(at);
    }
    if (!controlsDisabled()) {
        emit stateChanged();
        if (!inserting)
            emit rowChanged(m_current);
        emit currentChanged(m_current);
    }
    if (afterCancel)
        afterCancel(*this);
}

void Query::deleteRecord()
{
    requireActive();
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_state == DataSetState::Edit)
        cancel();
    if (m_rows.empty())
        throw core::Error(Texts::tr("%1: não é possível excluir de uma consulta vazia.").arg(name()));
    if (!m_cachedUpdates)
        throw core::Error(Texts::tr("%1: não é possível alterar uma consulta somente leitura.").arg(name()));
    if (beforeDelete)
        beforeDelete(*this);
    if (beforeScroll)
        beforeScroll(*this);
    const int at = m_current;
    if (!controlsDisabled())
        emit rowAboutToBeRemoved(at);
    Row row = std::move(m_rows[size_t(at)]);
    m_rows.erase(m_rows.begin() + at);
    if (row.status == UpdateStatus::Inserted) {
        // Never written: it leaves the cache entirely.
        std::erase(m_changeOrder, row.id);
        m_changed.remove(row.id);
    } else {
        if (row.original.isEmpty())
            row.original = row.values;
        row.status = UpdateStatus::Deleted;
        noteChanged(row);
        m_deleted.push_back({std::move(row)});
    }
    m_current = m_rows.empty() ? -1 : qMin(at, recordCount() - 1);
    m_eof = m_rows.empty();
    if (!controlsDisabled()) {
        emit rowRemoved(at);
        emit currentChanged(m_current);
    }
    if (afterDelete)
        afterDelete(*this);
    if (afterScroll)
        afterScroll(*this);
}

void Query::setCachedUpdates(bool on)
{
    m_cachedUpdates = on;
}

void Query::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    if (!m_updateObject && !onUpdateRecord)
        throw core::Error(Texts::tr("%1: não há comandos de atualização para gravar as alterações.").arg(name()));
    if (m_changeOrder.empty())
        return;

    QHash<quint64, const Row *> byId;
    for (const Row &r : m_rows)
        if (r.status != UpdateStatus::Unmodified)
            byId.insert(r.id, &r);
    for (const DeletedRow &d : m_deleted)
        byId.insert(d.row.id, &d.row);

    struct Reset {
        const Row *&p;
        ~Reset() { p = nullptr; }
    } reset{m_applying};
    // All or nothing: a failure undoes every row written here and leaves the
    // cache as it was, so the same save can be tried again.
    AtomicWork work(database());
    for (quint64 id : m_changeOrder) {
        const Row *row = byId.value(id);
        if (!row)
            continue;
        const UpdateKind kind = row->status == UpdateStatus::Inserted ? UpdateKind::Insert
                                : row->status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                                       : UpdateKind::Modify;
        m_applying = row;
        applyRow(kind);
    }
    work.commit();
    // Written and committed here: the cache holds nothing the database lacks.
    if (work.ownTransaction())
        commitUpdates();
}

// One cached row. With a handler that may skip or retry, the row gets a
// savepoint, so that its failed statement does not spoil the transaction.
void Query::applyRow(UpdateKind kind)
{
    for (;;) {
        std::optional<Savepoint> savepoint;
        if (onUpdateError)
            savepoint.emplace(database());
        try {
            writeRow(kind);
            if (savepoint)
                savepoint->release();
            return;
        } catch (const core::Error &e) {
            if (!onUpdateError || !savepoint->undo())
                throw;
            const UpdateAction action = onUpdateError(*this, e, kind);
            if (action == UpdateAction::Retry)
                continue;
            if (action == UpdateAction::Abort)
                throw core::Abort();
            if (action == UpdateAction::Fail)
                throw;
            return; // skipped, or the handler wrote it itself
        }
    }
}

// The screen's handler writes the row, or else the update object does.
void Query::writeRow(UpdateKind kind)
{
    if (!onUpdateRecord) {
        m_updateObject->apply(kind, *this);
        return;
    }
    for (;;) {
        switch (onUpdateRecord(*this, kind)) {
        case UpdateAction::Applied:
        case UpdateAction::Skip:
            return;
        case UpdateAction::Retry:
            continue;
        case UpdateAction::Abort:
            throw core::Abort();
        case UpdateAction::Fail:
            throw core::Error(Texts::tr("%1: a alteração do registro não foi gravada.").arg(name()));
        }
    }
}

void Query::commitUpdates()
{
    // Ids follow the rows' order, so that cancelUpdates can restore it.
    m_nextId = 1;
    for (Row &r : m_rows) {
        r.status = UpdateStatus::Unmodified;
        r.original.clear();
        r.id = m_nextId++;
    }
    m_deleted.clear();
    clearChanges();
}

void Query::cancelUpdates()
{
    if (!active())
        return;
    cancel();
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it->status == UpdateStatus::Inserted) {
            it = m_rows.erase(it);
            continue;
        }
        if (it->status == UpdateStatus::Modified) {
            it->values = it->original;
            it->original.clear();
            it->status = UpdateStatus::Unmodified;
        }
        ++it;
    }
    for (DeletedRow &d : m_deleted) {
        Row row = std::move(d.row);
        row.values = row.original;
        row.original.clear();
        row.status = UpdateStatus::Unmodified;
        m_rows.push_back(std::move(row));
    }
    // Rows come back in the order they were fetched.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row &a, const Row &b) { return a.id < b.id; });
    m_deleted.clear();
    clearChanges();
    m_current = m_rows.empty() ? -1 : qBound(0, m_current, recordCount() - 1);
    m_bof = m_current <= 0;
    m_eof = m_rows.empty();
    for (int i = 0; i < recordCount(); ++i)
        calculate(i);
    if (!controlsDisabled()) {
        emit dataReset();
        emit currentChanged(m_current);
    }
}

bool Query::updatesPending() const
{
    return !m_changeOrder.empty();
}

UpdateStatus Query::updateStatus() const
{
    if (m_state == DataSetState::Insert)
        return UpdateStatus::Inserted;
    if (m_current < 0)
        return UpdateStatus::Unmodified;
    return m_rows[size_t(m_current)].status;
}

QVariant Query::valueAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount())
        return QVariant();
    if (row == m_current && (m_state == DataSetState::Edit || m_state == DataSetState::Insert))
        return m_buffer.values[fieldIndex];
    return m_rows[size_t(row)].values[fieldIndex];
}

void Query::refreshCurrentRow(const Query &source)
{
    requireActive();
    if (m_state != DataSetState::Browse)
        throw core::Error(Texts::tr("%1: o registro em edição não pode ser lido novamente.").arg(name()));
    if (m_current < 0 || source.currentRow() < 0)
        return;
    Row &row = m_rows[size_t(m_current)];
    for (int i = 0; i < fieldCount(); ++i) {
        const Field &f = *m_fields[size_t(i)];
        const int from = f.calculated() ? -1 : source.fieldIndex(f.fieldName());
        if (from >= 0)
            row.values[i] = coerceToType(source.valueAt(source.currentRow(), from), f.dataType(), f.fieldName());
    }
    calculate(m_current);
    if (!controlsDisabled()) {
        emit rowChanged(m_current);
        emit currentChanged(m_current);
    }
}

QVariant Query::currentValue(int index) const
{
    if (m_applying)
        return m_applying->values.value(index);
    if (m_calcRow >= 0)
        return m_rows[size_t(m_calcRow)].values.value(index);
    return valueAt(m_current, index);
}

QVariant Query::currentOldValue(int index) const
{
    const Row *row = m_applying;
    if (!row) {
        if (m_state == DataSetState::Insert || m_current < 0)
            return QVariant();
        row = &m_rows[size_t(m_current)];
    }
    return row->original.isEmpty() ? row->values.value(index) : row->original.value(index);
}

bool Query::fieldModified(int index) const
{
    return (m_state == DataSetState::Edit || m_state == DataSetState::Insert) && index < m_bufferFields.size()
           && m_bufferFields.testBit(index);
}

void Query::setCurrentValue(int index, const QVariant &v)
{
    const Field &f = *m_fields[size_t(index)];
    if (m_calcRow >= 0) {
        if (!f.calculated())
            throw core::Error(Texts::tr("%1: o campo '%2' não pode ser alterado durante o cálculo.").arg(name(), f.fieldName()));
        m_rows[size_t(m_calcRow)].values[index] = coerceToType(v, f.dataType(), f.fieldName());
        return;
    }
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw core::Error(Texts::tr("%1: a consulta não está em edição ou inclusão (campo '%2').").arg(name(), f.fieldName()));
    m_buffer.values[index] = coerceToType(v, f.dataType(), f.fieldName());
    m_bufferFields.setBit(index);
    m_bufferModified = true;
    if (!controlsDisabled()) {
        emit fieldChanged(index);
        emit rowChanged(m_current);
    }
}

void Query::enableControls()
{
    if (m_controlsDisabled == 0)
        return;
    if (--m_controlsDisabled == 0) {
        emit stateChanged();
        emit dataReset();
        emit currentChanged(m_current);
    }
}

} // namespace db
