// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/criteria.h"

#include "platform/database/criteriafunctions.h"
#include "platform/database/databaseerrors.h"
#include "platform/database/likepattern.h"
#include "platform/database/sqliteerror.h"
#include "platform/runtimeerror.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <memory>

struct Criteria::Node
{
    enum class Kind { Compare, Like, IsNull, Not, And, Or };
    explicit Node(Kind k) : kind(k) {}

    Kind kind;
    enum class Op { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual } op = Op::Equal;
    bool negated = false; // NOT LIKE, IS NOT NULL
    int field = -1;
    QString literal;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
};

namespace {

struct Token
{
    enum class Kind { End, Name, BracketName, Text, Number, Operator, OpenParen, CloseParen, Other } kind;
    QString text;   // name, unquoted text, operator or the raw character(s)
    int position;   // 0-based offset in the criteria
};

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

class Parser
{
public:
    Parser(const QString &text, const QStringList &fieldNames)
        : m_text(text)
        , m_fieldNames(fieldNames)
    {
    }

    std::shared_ptr<const Criteria::Node> parse()
    {
        if (m_text.trimmed().isEmpty()) {
            throw RuntimeError(DatabaseError::CriteriaSyntax,
                               Criteria::tr("The criteria expression is empty: expected a field name, an "
                                            "operator and a quoted text, e.g. Function1 = 'abc'."),
                               databaseErrorSource());
        }
        advance();
        auto root = parseOr();
        if (m_token.kind == Token::Kind::CloseParen)
            syntaxError(Criteria::tr("the ')' at position %1 has no matching '('").arg(m_token.position + 1));
        if (m_token.kind != Token::Kind::End) {
            syntaxError(Criteria::tr("unexpected \"%1\" after the end of the expression; a text that "
                                     "contains a quote must double it ('')")
                            .arg(m_text.mid(m_token.position)));
        }
        return root;
    }

    std::vector<int> fields() const
    {
        std::vector<int> result = m_fields;
        std::sort(result.begin(), result.end());
        result.erase(std::unique(result.begin(), result.end()), result.end());
        return result;
    }

private:
    using NodePtr = std::shared_ptr<const Criteria::Node>;
    using Node = Criteria::Node;

    [[noreturn]] void syntaxError(const QString &detail) const
    {
        throw RuntimeError(DatabaseError::CriteriaSyntax,
                           Criteria::tr("Syntax error in criteria expression '%1': %2.").arg(m_text, detail),
                           databaseErrorSource());
    }

    QString describe(const Token &token) const
    {
        switch (token.kind) {
        case Token::Kind::End:
            return Criteria::tr("the end of the expression");
        case Token::Kind::Text:
            return Criteria::tr("the text '%1'").arg(token.text);
        default:
            return QStringLiteral("\"%1\"").arg(token.text);
        }
    }

    bool isKeyword(const Token &token, const char *word) const
    {
        return token.kind == Token::Kind::Name && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    void advance()
    {
        const int n = m_text.size();
        while (m_pos < n && m_text.at(m_pos).isSpace())
            ++m_pos;
        const int start = m_pos;
        if (m_pos >= n) {
            m_token = {Token::Kind::End, QString(), n};
            return;
        }
        const QChar c = m_text.at(m_pos);
        if (c == u'\'' || c == u'"') {
            QString value;
            ++m_pos;
            while (true) {
                if (m_pos >= n) {
                    syntaxError(Criteria::tr("the text starting at position %1 (%2) has no closing %3")
                                    .arg(start + 1)
                                    .arg(m_text.mid(start))
                                    .arg(c == u'\'' ? Criteria::tr("single quote") : Criteria::tr("double quote")));
                }
                const QChar d = m_text.at(m_pos++);
                if (d == c) {
                    if (m_pos < n && m_text.at(m_pos) == c) {
                        value.append(c);
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                value.append(d);
            }
            m_token = {Token::Kind::Text, value, start};
        } else if (c == u'[') {
            const int close = m_text.indexOf(u']', m_pos + 1);
            if (close < 0)
                syntaxError(Criteria::tr("the '[' at position %1 has no closing ']'").arg(start + 1));
            m_token = {Token::Kind::BracketName, m_text.mid(m_pos + 1, close - m_pos - 1).trimmed(), start};
            m_pos = close + 1;
        } else if (isNameStart(c)) {
            while (m_pos < n && isNamePart(m_text.at(m_pos)))
                ++m_pos;
            m_token = {Token::Kind::Name, m_text.mid(start, m_pos - start), start};
        } else if (c.isDigit() || ((c == u'.' || c == u'-') && m_pos + 1 < n && m_text.at(m_pos + 1).isDigit())) {
            ++m_pos;
            while (m_pos < n && (m_text.at(m_pos).isLetterOrNumber() || m_text.at(m_pos) == u'.'))
                ++m_pos;
            m_token = {Token::Kind::Number, m_text.mid(start, m_pos - start), start};
        } else if (c == u'<' || c == u'>' || c == u'=') {
            ++m_pos;
            if (m_pos < n && c == u'<' && (m_text.at(m_pos) == u'>' || m_text.at(m_pos) == u'='))
                ++m_pos;
            else if (m_pos < n && c == u'>' && m_text.at(m_pos) == u'=')
                ++m_pos;
            m_token = {Token::Kind::Operator, m_text.mid(start, m_pos - start), start};
        } else if (c == u'(') {
            ++m_pos;
            m_token = {Token::Kind::OpenParen, QStringLiteral("("), start};
        } else if (c == u')') {
            ++m_pos;
            m_token = {Token::Kind::CloseParen, QStringLiteral(")"), start};
        } else {
            ++m_pos;
            m_token = {Token::Kind::Other, QString(c), start};
        }
    }

    // Parsing and evaluating recurse once per level: an expression nested
    // deeper, or made of more conditions, than anyone writes is refused
    // rather than allowed to exhaust the stack.
    static constexpr int maximumNesting = 100;
    static constexpr int maximumConditions = 1000;

    void enterLevel()
    {
        if (++m_nesting > maximumNesting)
            syntaxError(Criteria::tr("the expression nests NOT and parentheses more than %1 levels deep")
                            .arg(maximumNesting));
    }

    NodePtr parseOr()
    {
        NodePtr left = parseAnd();
        while (isKeyword(m_token, "OR")) {
            advance();
            auto node = std::make_shared<Node>(Node::Kind::Or);
            node->left = left;
            node->right = parseAnd();
            left = node;
        }
        return left;
    }

    NodePtr parseAnd()
    {
        NodePtr left = parseNot();
        while (isKeyword(m_token, "AND")) {
            advance();
            auto node = std::make_shared<Node>(Node::Kind::And);
            node->left = left;
            node->right = parseNot();
            left = node;
        }
        return left;
    }

    NodePtr parseNot()
    {
        if (isKeyword(m_token, "NOT")) {
            enterLevel();
            advance();
            auto node = std::make_shared<Node>(Node::Kind::Not);
            node->left = parseNot();
            --m_nesting;
            return node;
        }
        if (m_token.kind == Token::Kind::OpenParen) {
            enterLevel();
            const int open = m_token.position;
            advance();
            NodePtr inner = parseOr();
            if (m_token.kind != Token::Kind::CloseParen)
                syntaxError(Criteria::tr("the '(' at position %1 is not closed").arg(open + 1));
            advance();
            --m_nesting;
            return inner;
        }
        if (++m_conditions > maximumConditions)
            syntaxError(Criteria::tr("the expression has more than %1 conditions").arg(maximumConditions));
        return parseComparison();
    }

    int fieldIndex(const Token &token) const
    {
        for (int i = 0; i < m_fieldNames.size(); ++i) {
            if (m_fieldNames.at(i).compare(token.text, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    [[noreturn]] void unknownField(const QString &name) const
    {
        throw RuntimeError(DatabaseError::FieldNotInCriteria,
                           Criteria::tr("The database engine does not recognize '%1' as a valid field name in "
                                        "criteria expression '%2'; the fields are %3.")
                               .arg(name, m_text, m_fieldNames.join(QStringLiteral(", "))),
                           databaseErrorSource());
    }

    QString takeLiteral(const QString &after)
    {
        if (m_token.kind == Token::Kind::Text) {
            QString value = m_token.text;
            advance();
            return value;
        }
        if (m_token.kind == Token::Kind::Number) {
            throw RuntimeError(DatabaseError::CriteriaTypeMismatch,
                               Criteria::tr("Data type mismatch in criteria expression '%1': the fields hold "
                                            "text, so %2 must be quoted ('%2').")
                                   .arg(m_text, m_token.text),
                               databaseErrorSource());
        }
        if (m_token.kind == Token::Kind::Name || m_token.kind == Token::Kind::BracketName) {
            if (fieldIndex(m_token) < 0)
                unknownField(m_token.text);
            syntaxError(Criteria::tr("a field can only be compared with a quoted text, not with the field '%1'")
                            .arg(m_token.text));
        }
        syntaxError(Criteria::tr("expected a quoted text after %1, found %2").arg(after, describe(m_token)));
    }

    NodePtr parseComparison()
    {
        if (m_token.kind != Token::Kind::Name && m_token.kind != Token::Kind::BracketName) {
            syntaxError(Criteria::tr("expected a field name at position %1, found %2")
                            .arg(m_token.position + 1)
                            .arg(describe(m_token)));
        }
        const Token fieldToken = m_token;
        const int field = fieldIndex(fieldToken);
        if (field < 0)
            unknownField(fieldToken.text);
        m_fields.push_back(field);
        advance();

        auto node = std::make_shared<Node>(Node::Kind::Compare);
        node->field = field;

        if (m_token.kind == Token::Kind::Operator) {
            static const std::pair<const char *, Node::Op> ops[] = {
                {"=", Node::Op::Equal},      {"<>", Node::Op::NotEqual},    {"<", Node::Op::Less},
                {">", Node::Op::Greater},    {"<=", Node::Op::LessEqual},   {">=", Node::Op::GreaterEqual},
            };
            for (const auto &[text, op] : ops) {
                if (m_token.text == QLatin1String(text))
                    node->op = op;
            }
            const QString opText = m_token.text;
            advance();
            node->literal = takeLiteral(QStringLiteral("'%1'").arg(opText));
            return node;
        }

        if (isKeyword(m_token, "NOT")) {
            advance();
            if (!isKeyword(m_token, "LIKE"))
                syntaxError(Criteria::tr("expected LIKE after NOT, found %1").arg(describe(m_token)));
            node->negated = true;
        }
        if (isKeyword(m_token, "LIKE")) {
            advance();
            node->kind = Node::Kind::Like;
            node->literal = takeLiteral(QStringLiteral("LIKE"));
            QString why;
            if (!LikePattern::compile(node->literal, &why))
                syntaxError(Criteria::tr("invalid LIKE pattern '%1': %2").arg(node->literal, why));
            return node;
        }
        if (isKeyword(m_token, "IS")) {
            advance();
            node->kind = Node::Kind::IsNull;
            if (isKeyword(m_token, "NOT")) {
                node->negated = true;
                advance();
            }
            if (!isKeyword(m_token, "NULL"))
                syntaxError(Criteria::tr("expected NULL after IS, found %1").arg(describe(m_token)));
            advance();
            return node;
        }

        if (m_token.kind == Token::Kind::End) {
            syntaxError(Criteria::tr("the field '%1' is not followed by an operator; use =, <>, <, >, <=, >=, "
                                     "LIKE or NOT LIKE and a quoted text")
                            .arg(fieldToken.text));
        }
        syntaxError(Criteria::tr("%1 after '%2' is not a comparison operator; use =, <>, <, >, <=, >=, LIKE or "
                                 "NOT LIKE")
                        .arg(describe(m_token), fieldToken.text));
    }

    const QString &m_text;
    const QStringList &m_fieldNames;
    int m_pos = 0;
    Token m_token{Token::Kind::End, QString(), 0};
    std::vector<int> m_fields;
    int m_nesting = 0;
    int m_conditions = 0;
};

// A field name from the fixed list, quoted as an SQL identifier.
QString quotedName(QString name)
{
    name.replace(u'"', QStringLiteral("\"\""));
    return u'"' + name + u'"';
}

// Writes a parsed criteria as SQL. NOT goes down to the comparisons (De
// Morgan holds in three-valued logic, and NOT NOT x is x), a run of AND or of
// OR becomes one flat list, and only OR inside AND needs parentheses. So a
// condition keeps within SQLite's fixed limits: its parser's stack (about 100
// entries, some five per level of parentheses), hence maximumParentheses, and
// an expression depth of 1000, hence lists of at most chunk items.
class SqlWriter
{
public:
    static constexpr int maximumParentheses = 15;

    SqlWriter(const QStringList &fieldNames, std::vector<std::string> &parameters)
        : m_fieldNames(fieldNames)
        , m_parameters(parameters)
    {
    }

    struct Piece
    {
        std::string sql;
        int parentheses = 0; // deepest nesting inside
        Criteria::Node::Kind kind = Criteria::Node::Kind::Compare; // And / Or for a list
    };

    Piece write(const Criteria::Node &node, bool negated)
    {
        using Kind = Criteria::Node::Kind;
        const Criteria::Node *n = &node;
        while (n->kind == Kind::Not) {
            negated = !negated;
            n = n->left.get();
        }
        switch (n->kind) {
        case Kind::And:
        case Kind::Or:
            return writeList(*n, negated);
        case Kind::Compare:
            return {QStringLiteral("CAST(%1 AS TEXT) %2 %3 COLLATE %4")
                        .arg(column(n->field), comparison(n->op, negated), parameter(n->literal),
                             QLatin1String(CriteriaFunctions::textCollation))
                        .toStdString()};
        case Kind::Like:
            return {QStringLiteral("%1%2(%3, %4)")
                        .arg(n->negated != negated ? QStringLiteral("NOT ") : QString(),
                             QLatin1String(CriteriaFunctions::likeFunction), column(n->field), parameter(n->literal))
                        .toStdString()};
        case Kind::IsNull:
            return {QStringLiteral("%1 IS %2NULL")
                        .arg(column(n->field), n->negated != negated ? QStringLiteral("NOT ") : QString())
                        .toStdString()};
        case Kind::Not:
            break;
        }
        return {};
    }

private:
    using Node = Criteria::Node;
    static constexpr size_t chunk = 32;

    // The kind a node has once NOT has been taken into it.
    static Node::Kind listKind(const Node &node, bool negated)
    {
        if (!negated)
            return node.kind;
        return node.kind == Node::Kind::And ? Node::Kind::Or : Node::Kind::And;
    }

    void collect(const Node &node, bool negated, Node::Kind kind, std::vector<Piece> &items)
    {
        const Node *n = &node;
        while (n->kind == Node::Kind::Not) {
            negated = !negated;
            n = n->left.get();
        }
        if ((n->kind == Node::Kind::And || n->kind == Node::Kind::Or) && listKind(*n, negated) == kind) {
            collect(*n->left, negated, kind, items);
            collect(*n->right, negated, kind, items);
        } else {
            items.push_back(write(*n, negated));
        }
    }

    Piece writeList(const Node &node, bool negated)
    {
        const Node::Kind kind = listKind(node, negated);
        std::vector<Piece> items;
        collect(node, negated, kind, items);
        return join(std::move(items), kind);
    }

    Piece join(std::vector<Piece> items, Node::Kind kind)
    {
        if (items.size() > chunk) {
            std::vector<Piece> groups;
            for (size_t i = 0; i < items.size(); i += chunk) {
                const auto end = items.begin() + qsizetype(std::min(items.size(), i + chunk));
                groups.push_back(join(std::vector<Piece>(std::make_move_iterator(items.begin() + qsizetype(i)),
                                                         std::make_move_iterator(end)),
                                      kind));
            }
            items = std::move(groups);
        }
        Piece result{std::string(), 0, kind};
        const char *op = kind == Node::Kind::And ? " AND " : " OR ";
        for (size_t i = 0; i < items.size(); ++i) {
            Piece &item = items[i];
            if (i > 0)
                result.sql += op;
            // AND binds more tightly than OR: only a list of the same kind
            // (a chunk) or OR inside AND needs parentheses.
            const bool parenthesize = item.kind == kind || (kind == Node::Kind::And && item.kind == Node::Kind::Or);
            if (parenthesize) {
                result.sql += '(';
                result.sql += item.sql;
                result.sql += ')';
                result.parentheses = std::max(result.parentheses, item.parentheses + 1);
            } else {
                result.sql += item.sql;
                result.parentheses = std::max(result.parentheses, item.parentheses);
            }
        }
        return result;
    }

    QString column(int field) const
    {
        return quotedName(m_fieldNames.at(field));
    }

    static QString comparison(Node::Op op, bool negated)
    {
        switch (op) {
        case Node::Op::Equal: return negated ? QStringLiteral("<>") : QStringLiteral("=");
        case Node::Op::NotEqual: return negated ? QStringLiteral("=") : QStringLiteral("<>");
        case Node::Op::Less: return negated ? QStringLiteral(">=") : QStringLiteral("<");
        case Node::Op::Greater: return negated ? QStringLiteral("<=") : QStringLiteral(">");
        case Node::Op::LessEqual: return negated ? QStringLiteral(">") : QStringLiteral("<=");
        case Node::Op::GreaterEqual: return negated ? QStringLiteral("<") : QStringLiteral(">=");
        }
        return QStringLiteral("=");
    }

    QString parameter(const QString &literal)
    {
        m_parameters.push_back(literal.toStdString());
        return QStringLiteral("?%1").arg(m_parameters.size());
    }

    const QStringList &m_fieldNames;
    std::vector<std::string> &m_parameters;
};

} // namespace

Criteria Criteria::parse(const QString &text, const QStringList &fieldNames)
{
    Parser parser(text, fieldNames);
    Criteria result;
    const std::shared_ptr<const Node> root = parser.parse();
    result.m_text = text;
    result.m_fieldNames = fieldNames;
    result.m_fields = parser.fields();
    SqlWriter writer(fieldNames, result.m_parameters);
    const SqlWriter::Piece condition = writer.write(*root, false);
    if (condition.parentheses > SqlWriter::maximumParentheses) {
        throw RuntimeError(DatabaseError::CriteriaSyntax,
                           Criteria::tr("Syntax error in criteria expression '%1': the expression puts OR inside "
                                        "AND more than %2 levels deep.")
                               .arg(text)
                               .arg(SqlWriter::maximumParentheses),
                           databaseErrorSource());
    }
    result.m_condition = condition.sql;
    return result;
}

bool Criteria::matches(const Values &values) const
{
    try {
        SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
        CriteriaFunctions::install(db.getHandle());
        // The values as the one row of a table with the fields as columns,
        // the parameters after the literals.
        const int first = int(m_parameters.size()) + 1;
        QStringList columns;
        for (int i = 0; i < m_fieldNames.size(); ++i)
            columns << QStringLiteral("?%1 AS %2").arg(first + i).arg(quotedName(m_fieldNames.at(i)));
        SQLite::Statement statement(db, QStringLiteral("SELECT 1 FROM (SELECT %1) WHERE %2")
                                            .arg(columns.join(QStringLiteral(", ")),
                                                 QString::fromStdString(m_condition))
                                            .toStdString());
        for (size_t i = 0; i < m_parameters.size(); ++i)
            statement.bind(int(i) + 1, m_parameters[i]);
        for (int i = 0; i < m_fieldNames.size() && size_t(i) < values.size(); ++i) {
            if (values[size_t(i)])
                statement.bind(first + i, values[size_t(i)]->toStdString());
        }
        return statement.executeStep();
    } catch (const SQLite::Exception &e) {
        throw sqliteError(e, QString(), QStringLiteral("evaluate the criteria '%1'").arg(m_text));
    }
}
