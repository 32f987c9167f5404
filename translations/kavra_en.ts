<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Comum</name>
    <message>
        <source>Categoria não cadastrada!</source>
        <translation>Category not registered!</translation>
    </message>
    <message>
        <source>Atenção! Esta categoria está desativada!</source>
        <translation>Attention! This category is deactivated!</translation>
    </message>
    <message>
        <source>A pasta temporária %1 pertence a outro usuário.</source>
        <translation>The temporary folder %1 belongs to another user.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as preferências em %1: %2</source>
        <translation>Could not write the preferences to %1: %2</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <source>%1, ou a chave %2 do grupo [%3] de %4</source>
        <translation>%1, or the key %2 in group [%3] of %4</translation>
    </message>
</context>
<context>
    <name>OrdenarPorTitulo</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Não há impressora instalada. Deseja salvar o relatório em um arquivo PDF?</source>
        <translation>No printer is installed. Do you want to save the report as a PDF file?</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>TDetail_Form</name>
    <message>
        <source>Detail_Form</source>
        <translation>Detail_Form</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Detalhes_Novo</name>
    <message>
        <source>Aprovação de Compra</source>
        <translation>Purchase Approval</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the content of the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Shows the report on screen</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Prints the report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source>KAVRA - Sistemas Corporativos</source>
        <translation>KAVRA - Corporate Systems</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source> KAVRA - Sistemas Corporativos</source>
        <translation> KAVRA - Corporate Systems</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filter5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>core::Decimal</name>
    <message>
        <source>Valor numérico fora do limite permitido (até 38 dígitos, menor que 1E+126).</source>
        <translation>Numeric value out of the allowed range (up to 38 digits, below 1E+126).</translation>
    </message>
    <message>
        <source>Divisão por zero.</source>
        <translation>Division by zero.</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <source>A conexão %2 do banco de dados %1 não está aberta.</source>
        <translation>Connection %2 of database %1 is not open.</translation>
    </message>
    <message>
        <source>A conexão %2 do banco de dados %1 não existe.</source>
        <translation>Connection %2 of database %1 does not exist.</translation>
    </message>
    <message>
        <source>A conexão %2 do banco de dados %1 não é uma conexão PostgreSQL.</source>
        <translation>Connection %2 of database %1 is not a PostgreSQL connection.</translation>
    </message>
    <message>
        <source>A transação do banco de dados %1 falhou e foi desfeita: nada foi gravado.</source>
        <translation>The transaction of database %1 failed and was rolled back: nothing was saved.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa no banco de dados %1.</source>
        <translation>A transaction is already active on database %1.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe.</source>
        <translation>Database %1 does not exist.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não tem conexão.</source>
        <translation>Database %1 has no connection.</translation>
    </message>
    <message>
        <source>Os parâmetros do banco de dados %1 não podem mudar enquanto ele está conectado.</source>
        <translation>The parameters of database %1 cannot change while it is connected.</translation>
    </message>
</context>
<context>
    <name>db::Field</name>
    <message>
        <source>&apos;%1&apos; não é um número válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is not a valid number for field &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>db::Params</name>
    <message>
        <source>%1: parâmetro &apos;%2&apos; não encontrado.</source>
        <translation>%1: parameter &apos;%2&apos; not found.</translation>
    </message>
    <message>
        <source>O valor &apos;%1&apos; do parâmetro &apos;%2&apos; não é um número.</source>
        <translation>The value &apos;%1&apos; of parameter &apos;%2&apos; is not a number.</translation>
    </message>
</context>
<context>
    <name>db::PgCursor</name>
    <message>
        <source>A leitura dos registros foi interrompida: a transação em que começou foi desfeita. Abra a consulta novamente.</source>
        <translation>Reading the records was interrupted: the transaction it started in was rolled back. Open the query again.</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <source>%1: a consulta não está aberta.</source>
        <translation>%1: the query is not open.</translation>
    </message>
    <message>
        <source>%1: a consulta não está em edição ou inclusão (campo &apos;%2&apos;).</source>
        <translation>%1: the query is not being edited or inserted (field &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>%1: o banco de dados %2 não existe.</source>
        <translation>%1: database %2 does not exist.</translation>
    </message>
    <message>
        <source>%1: o comando não devolve registros para abrir.</source>
        <translation>%1: the statement returns no rows to open.</translation>
    </message>
    <message>
        <source>%1: campo &apos;%2&apos; não encontrado.</source>
        <translation>%1: field &apos;%2&apos; not found.</translation>
    </message>
    <message>
        <source>%1: o campo calculado &apos;%2&apos; deve ser declarado antes de abrir a consulta.</source>
        <translation>%1: calculated field &apos;%2&apos; must be declared before the query is opened.</translation>
    </message>
    <message>
        <source>%1: a localização precisa de um valor por campo.</source>
        <translation>%1: locate needs one value per field.</translation>
    </message>
    <message>
        <source>%1: não é possível alterar uma consulta somente leitura.</source>
        <translation>%1: a read-only query cannot be changed.</translation>
    </message>
    <message>
        <source>%1: não é possível excluir de uma consulta vazia.</source>
        <translation>%1: cannot delete from an empty query.</translation>
    </message>
    <message>
        <source>%1: não há comandos de atualização para gravar as alterações.</source>
        <translation>%1: there are no update statements to save the changes.</translation>
    </message>
    <message>
        <source>%1: o campo &apos;%2&apos; não pode ser alterado durante o cálculo.</source>
        <translation>%1: field &apos;%2&apos; cannot be changed while calculating.</translation>
    </message>
    <message>
        <source>%1: a alteração do registro não foi gravada.</source>
        <translation>%1: the change to the record was not saved.</translation>
    </message>
</context>
<context>
    <name>db::SqlIdentifier</name>
    <message>
        <source>Nome de tabela inválido: %1</source>
        <translation>Invalid table name: %1</translation>
    </message>
    <message>
        <source>Lista de colunas inválida: %1</source>
        <translation>Invalid column list: %1</translation>
    </message>
    <message>
        <source>Nome de coluna inválido: %1</source>
        <translation>Invalid column name: %1</translation>
    </message>
</context>
<context>
    <name>db::StoredProc</name>
    <message>
        <source>&apos;%1&apos; não é um nome de rotina.</source>
        <translation>&apos;%1&apos; is not a routine name.</translation>
    </message>
    <message>
        <source>Nenhuma rotina informada.</source>
        <translation>No routine given.</translation>
    </message>
    <message>
        <source>%1: o banco de dados %2 não existe.</source>
        <translation>%1: database %2 does not exist.</translation>
    </message>
</context>
<context>
    <name>db::UpdateSql</name>
    <message>
        <source>Falha na atualização: o registro foi alterado ou excluído por outro usuário.</source>
        <translation>Update failed: the record was changed or deleted by another user.</translation>
    </message>
    <message>
        <source>%1: o parâmetro &apos;%2&apos; não tem o campo &apos;%3&apos; em %4.</source>
        <translation>%1: parameter &apos;%2&apos; has no field &apos;%3&apos; in %4.</translation>
    </message>
</context>
<context>
    <name>framework::Predicado</name>
    <message>
        <source>Número Inválido!</source>
        <translation>Invalid Number!</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>framework::SearchDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>framework::WrappedSearch</name>
    <message>
        <source>%1: o marcador %2 não está no comando.</source>
        <translation>%1: the marker %2 is not in the statement.</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
</context>
<context>
    <name>freightcard::Messages</name>
    <message>
        <source>serviço de cartão de frete</source>
        <translation>freight card service</translation>
    </message>
    <message>
        <source>A resposta do %1 não é a resposta da operação execute.</source>
        <translation>The response from the %1 is not the response of the execute operation.</translation>
    </message>
</context>
<context>
    <name>freightcard::TReturnPamCard</name>
    <message>
        <source>O código de resultado do %1 não é um número inteiro: &quot;%2&quot;.</source>
        <translation>The result code from the %1 is not a whole number: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A resposta do %1 tem %2 par(es) e não traz o %3º par esperado.</source>
        <translation>The response from the %1 has %2 pair(s) and does not include the expected pair number %3.</translation>
    </message>
    <message>
        <source>A resposta do %1 não traz a chave &quot;%2&quot;.</source>
        <translation>The response from the %1 does not include the key &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>freightcard::WSTransacional</name>
    <message>
        <source>%1 do %2 não está configurado. Informe-o em %3.</source>
        <translation>%1 of the %2 is not configured. Set it in %3.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 não traz o serviço %3 com o seu endereço.</source>
        <translation>The description of the %1 at %2 does not include the service %3 with its address.</translation>
    </message>
    <message>
        <source>O endereço</source>
        <translation>The address</translation>
    </message>
    <message>
        <source>O namespace</source>
        <translation>The namespace</translation>
    </message>
    <message>
        <source>O endereço da descrição (WSDL)</source>
        <translation>The description address (WSDL)</translation>
    </message>
    <message>
        <source>O namespace do %1 (&quot;%2&quot;) não é um URI válido. Corrija %3.</source>
        <translation>The namespace of the %1 (&quot;%2&quot;) is not a valid URI. Correct %3.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 traz um namespace que não é um URI válido.</source>
        <translation>The description of the %1 at %2 has a namespace that is not a valid URI.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 indica um endereço que não será usado. %3</source>
        <translation>The description of the %1 at %2 names an address that will not be used. %3</translation>
    </message>
</context>
<context>
    <name>net::ChannelSettings</name>
    <message>
        <source>O tempo limite do %1 (&quot;%2&quot;) não é um número inteiro de segundos de 1 a %3. Corrija %4.</source>
        <translation>The timeout of the %1 (&quot;%2&quot;) is not a whole number of seconds from 1 to %3. Correct %4.</translation>
    </message>
    <message>
        <source>O tamanho máximo da resposta do %1 (&quot;%2&quot;) não é um número inteiro de KB de 1 a %3. Corrija %4.</source>
        <translation>The maximum response size of the %1 (&quot;%2&quot;) is not a whole number of KB from 1 to %3. Correct %4.</translation>
    </message>
</context>
<context>
    <name>net::Endpoint</name>
    <message>
        <source>O endereço do %1 não está configurado ou não é válido.</source>
        <translation>The address of the %1 is not configured or is not valid.</translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) não é um endereço http ou https.</source>
        <translation>The address of the %1 (%2) is not an http or https address.</translation>
    </message>
    <message>
        <source>O endereço do %1 não pode conter usuário ou senha: use as configurações próprias.</source>
        <translation>The address of the %1 cannot contain a user or password: use the settings meant for them.</translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) precisa usar https: só um endereço desta máquina pode usar http.</source>
        <translation>The address of the %1 (%2) must use https: only an address on this machine may use http.</translation>
    </message>
</context>
<context>
    <name>net::HttpChannel</name>
    <message>
        <source>1 segundo</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>O %1 não respondeu em %2 (%3).</source>
        <translation>The %1 did not answer within %2 (%3).</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1 em %2: a conexão foi recusada.</source>
        <translation>Could not connect to the %1 at %2: the connection was refused.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1: o servidor de %2 não foi encontrado.</source>
        <translation>Could not connect to the %1: the server of %2 was not found.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o %1 em %2: %3</source>
        <translation>Communication with the %1 at %2 failed: %3</translation>
    </message>
    <message>
        <source>O %1 em %2 fechou a conexão sem responder.</source>
        <translation>The %1 at %2 closed the connection without answering.</translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2 ao ler %3.</source>
        <translation>The %1 answered with HTTP error %2 while reading %3.</translation>
    </message>
    <message>
        <source>O método do pedido ao %1 não é válido.</source>
        <translation>The method of the request to the %1 is not valid.</translation>
    </message>
    <message>
        <source>O cabeçalho &quot;%1&quot; do pedido ao %2 não é válido.</source>
        <translation>The header &quot;%1&quot; of the request to the %2 is not valid.</translation>
    </message>
    <message>
        <source>Os cabeçalhos da resposta do %1 em %2 passam de %3 KB.</source>
        <translation>The headers of the response from the %1 at %2 exceed %3 KB.</translation>
    </message>
    <message>
        <source>A resposta do %1 passa do tamanho máximo de %2 KB.</source>
        <translation>The response from the %1 exceeds the maximum size of %2 KB.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 não é uma resposta HTTP válida.</source>
        <translation>The response from the %1 at %2 is not a valid HTTP response.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 veio compactada (%3), o que não foi pedido.</source>
        <translation>The response from the %1 at %2 came compressed (%3), which was not requested.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 chegou incompleta: a conexão foi fechada antes do fim.</source>
        <translation>The response from the %1 at %2 arrived incomplete: the connection was closed before the end.</translation>
    </message>
    <message>
        <source>nenhum destino</source>
        <translation>no destination</translation>
    </message>
    <message>
        <source>O %1 em %2 redirecionou o pedido (HTTP %3) para %4. Redirecionamentos não são seguidos: configure o endereço final do serviço.</source>
        <translation>The %1 at %2 redirected the request (HTTP %3) to %4. Redirects are not followed: configure the final address of the service.</translation>
    </message>
</context>
<context>
    <name>net::SoapChannel</name>
    <message>
        <source>O %1 respondeu com o erro HTTP %2.</source>
        <translation>The %1 answered with HTTP error %2.</translation>
    </message>
</context>
<context>
    <name>net::SoapEnvelope</name>
    <message>
        <source>sem descrição</source>
        <translation>no description</translation>
    </message>
    <message>
        <source>O %1 devolveu um erro: %2</source>
        <translation>The %1 returned an error: %2</translation>
    </message>
    <message>
        <source>A resposta do %1 não é uma mensagem SOAP.</source>
        <translation>The response from the %1 is not a SOAP message.</translation>
    </message>
    <message>
        <source>A resposta do %1 veio sem conteúdo.</source>
        <translation>The response from the %1 had no content.</translation>
    </message>
    <message>
        <source>O namespace do %1 (&quot;%2&quot;) não é um URI válido.</source>
        <translation>The namespace of the %1 (&quot;%2&quot;) is not a valid URI.</translation>
    </message>
</context>
<context>
    <name>net::Tls</name>
    <message>
        <source>Não foi possível ler as autoridades certificadoras do %1 em %2.</source>
        <translation>Could not read the certificate authorities of the %1 from %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler o certificado do %1 em %2.</source>
        <translation>Could not read the certificate of the %1 from %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler a chave privada do certificado do %1 em %2.</source>
        <translation>Could not read the private key of the certificate of the %1 from %2.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor não foi aceito (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server certificate was not accepted (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não aceita as versões do protocolo TLS que este sistema usa (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server does not accept the TLS protocol versions this system uses (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não respondeu com TLS; confira se o endereço deve mesmo ser https (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server did not answer with TLS; check whether the address should really be https (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor recusou o certificado deste cliente ou exige um (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server refused this client&apos;s certificate or requires one (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: a negociação TLS falhou (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the TLS handshake failed (%3).</translation>
    </message>
</context>
<context>
    <name>net::XmlTree</name>
    <message>
        <source>A resposta do %1 não é um XML válido (%2).</source>
        <translation>The response from the %1 is not valid XML (%2).</translation>
    </message>
    <message>
        <source>declaração de tipo de documento não é aceita</source>
        <translation>document type declarations are not accepted</translation>
    </message>
    <message>
        <source>aninhamento profundo demais</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>linha %1, coluna %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>documento vazio</source>
        <translation>empty document</translation>
    </message>
    <message>
        <source>A resposta do %1 não pôde ser lida dentro do tempo limite.</source>
        <translation>The response from the %1 could not be read within the timeout.</translation>
    </message>
    <message>
        <source>elementos demais</source>
        <translation>too many elements</translation>
    </message>
    <message>
        <source>atributos demais em um elemento</source>
        <translation>too many attributes on one element</translation>
    </message>
    <message>
        <source>atributos demais</source>
        <translation>too many attributes</translation>
    </message>
    <message>
        <source>codificação não aceita; use UTF-8</source>
        <translation>encoding not accepted; use UTF-8</translation>
    </message>
    <message>
        <source>nome de elemento longo demais</source>
        <translation>element name too long</translation>
    </message>
    <message>
        <source>marca longa demais</source>
        <translation>tag too long</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Aumentar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Diminuir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ui::DataGrid</name>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
</context>
</TS>
