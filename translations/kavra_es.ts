<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Comum</name>
    <message>
        <source>Categoria não cadastrada!</source>
        <translation>¡Categoría no registrada!</translation>
    </message>
    <message>
        <source>Atenção! Esta categoria está desativada!</source>
        <translation>¡Atención! ¡Esta categoría está desactivada!</translation>
    </message>
    <message>
        <source>A pasta temporária %1 pertence a outro usuário.</source>
        <translation>La carpeta temporal %1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as preferências em %1: %2</source>
        <translation>No fue posible grabar las preferencias en %1: %2</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <source>%1, ou a chave %2 do grupo [%3] de %4</source>
        <translation>%1, o la clave %2 del grupo [%3] de %4</translation>
    </message>
</context>
<context>
    <name>OrdenarPorTitulo</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>No fue posible imprimir el informe.</translation>
    </message>
    <message>
        <source>Não há impressora instalada. Deseja salvar o relatório em um arquivo PDF?</source>
        <translation>No hay ninguna impresora instalada. ¿Desea guardar el informe en un archivo PDF?</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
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
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Detalhes_Novo</name>
    <message>
        <source>Aprovação de Compra</source>
        <translation>Aprobación de Compra</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Muestra el informe en pantalla</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Imprime el informe</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source>KAVRA - Sistemas Corporativos</source>
        <translation>KAVRA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source> KAVRA - Sistemas Corporativos</source>
        <translation> KAVRA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filtro5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>core::Decimal</name>
    <message>
        <source>Valor numérico fora do limite permitido (até 38 dígitos, menor que 1E+126).</source>
        <translation>Valor numérico fuera del límite permitido (hasta 38 dígitos, menor que 1E+126).</translation>
    </message>
    <message>
        <source>Divisão por zero.</source>
        <translation>División por cero.</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <source>A conexão %2 do banco de dados %1 não está aberta.</source>
        <translation>La conexión %2 de la base de datos %1 no está abierta.</translation>
    </message>
    <message>
        <source>A conexão %2 do banco de dados %1 não existe.</source>
        <translation>La conexión %2 de la base de datos %1 no existe.</translation>
    </message>
    <message>
        <source>A conexão %2 do banco de dados %1 não é uma conexão PostgreSQL.</source>
        <translation>La conexión %2 de la base de datos %1 no es una conexión PostgreSQL.</translation>
    </message>
    <message>
        <source>A transação do banco de dados %1 falhou e foi desfeita: nada foi gravado.</source>
        <translation>La transacción de la base de datos %1 falló y fue deshecha: no se grabó nada.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa no banco de dados %1.</source>
        <translation>Ya hay una transacción activa en la base de datos %1.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe.</source>
        <translation>La base de datos %1 no existe.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não tem conexão.</source>
        <translation>La base de datos %1 no tiene conexión.</translation>
    </message>
    <message>
        <source>Os parâmetros do banco de dados %1 não podem mudar enquanto ele está conectado.</source>
        <translation>Los parámetros de la base de datos %1 no pueden cambiar mientras está conectada.</translation>
    </message>
</context>
<context>
    <name>db::Field</name>
    <message>
        <source>&apos;%1&apos; não é um número válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es un número válido para el campo &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>db::Params</name>
    <message>
        <source>%1: parâmetro &apos;%2&apos; não encontrado.</source>
        <translation>%1: parámetro &apos;%2&apos; no encontrado.</translation>
    </message>
    <message>
        <source>O valor &apos;%1&apos; do parâmetro &apos;%2&apos; não é um número.</source>
        <translation>El valor &apos;%1&apos; del parámetro &apos;%2&apos; no es un número.</translation>
    </message>
</context>
<context>
    <name>db::PgCursor</name>
    <message>
        <source>A leitura dos registros foi interrompida: a transação em que começou foi desfeita. Abra a consulta novamente.</source>
        <translation>La lectura de los registros fue interrumpida: la transacción en que comenzó fue deshecha. Abra la consulta nuevamente.</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <source>%1: a consulta não está aberta.</source>
        <translation>%1: la consulta no está abierta.</translation>
    </message>
    <message>
        <source>%1: a consulta não está em edição ou inclusão (campo &apos;%2&apos;).</source>
        <translation>%1: la consulta no está en edición o inclusión (campo &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>%1: o banco de dados %2 não existe.</source>
        <translation>%1: la base de datos %2 no existe.</translation>
    </message>
    <message>
        <source>%1: o comando não devolve registros para abrir.</source>
        <translation>%1: el comando no devuelve registros para abrir.</translation>
    </message>
    <message>
        <source>%1: campo &apos;%2&apos; não encontrado.</source>
        <translation>%1: campo &apos;%2&apos; no encontrado.</translation>
    </message>
    <message>
        <source>%1: o campo calculado &apos;%2&apos; deve ser declarado antes de abrir a consulta.</source>
        <translation>%1: el campo calculado &apos;%2&apos; debe declararse antes de abrir la consulta.</translation>
    </message>
    <message>
        <source>%1: a localização precisa de um valor por campo.</source>
        <translation>%1: la búsqueda necesita un valor por campo.</translation>
    </message>
    <message>
        <source>%1: não é possível alterar uma consulta somente leitura.</source>
        <translation>%1: no es posible modificar una consulta de solo lectura.</translation>
    </message>
    <message>
        <source>%1: não é possível excluir de uma consulta vazia.</source>
        <translation>%1: no es posible eliminar de una consulta vacía.</translation>
    </message>
    <message>
        <source>%1: não há comandos de atualização para gravar as alterações.</source>
        <translation>%1: no hay comandos de actualización para grabar los cambios.</translation>
    </message>
    <message>
        <source>%1: o campo &apos;%2&apos; não pode ser alterado durante o cálculo.</source>
        <translation>%1: el campo &apos;%2&apos; no puede modificarse durante el cálculo.</translation>
    </message>
    <message>
        <source>%1: a alteração do registro não foi gravada.</source>
        <translation>%1: la modificación del registro no fue grabada.</translation>
    </message>
</context>
<context>
    <name>db::SqlIdentifier</name>
    <message>
        <source>Nome de tabela inválido: %1</source>
        <translation>Nombre de tabla no válido: %1</translation>
    </message>
    <message>
        <source>Lista de colunas inválida: %1</source>
        <translation>Lista de columnas no válida: %1</translation>
    </message>
    <message>
        <source>Nome de coluna inválido: %1</source>
        <translation>Nombre de columna no válido: %1</translation>
    </message>
</context>
<context>
    <name>db::StoredProc</name>
    <message>
        <source>&apos;%1&apos; não é um nome de rotina.</source>
        <translation>&apos;%1&apos; no es un nombre de rutina.</translation>
    </message>
    <message>
        <source>Nenhuma rotina informada.</source>
        <translation>No se informó ninguna rutina.</translation>
    </message>
    <message>
        <source>%1: o banco de dados %2 não existe.</source>
        <translation>%1: la base de datos %2 no existe.</translation>
    </message>
</context>
<context>
    <name>db::UpdateSql</name>
    <message>
        <source>Falha na atualização: o registro foi alterado ou excluído por outro usuário.</source>
        <translation>Fallo en la actualización: el registro fue modificado o eliminado por otro usuario.</translation>
    </message>
    <message>
        <source>%1: o parâmetro &apos;%2&apos; não tem o campo &apos;%3&apos; em %4.</source>
        <translation>%1: el parámetro &apos;%2&apos; no tiene el campo &apos;%3&apos; en %4.</translation>
    </message>
</context>
<context>
    <name>framework::Predicado</name>
    <message>
        <source>Número Inválido!</source>
        <translation>¡Número Inválido!</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>framework::SearchDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>framework::WrappedSearch</name>
    <message>
        <source>%1: o marcador %2 não está no comando.</source>
        <translation>%1: el marcador %2 no está en el comando.</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>freightcard::Messages</name>
    <message>
        <source>serviço de cartão de frete</source>
        <translation>servicio de tarjeta de flete</translation>
    </message>
    <message>
        <source>A resposta do %1 não é a resposta da operação execute.</source>
        <translation>La respuesta del %1 no es la respuesta de la operación execute.</translation>
    </message>
</context>
<context>
    <name>freightcard::TReturnPamCard</name>
    <message>
        <source>O código de resultado do %1 não é um número inteiro: &quot;%2&quot;.</source>
        <translation>El código de resultado del %1 no es un número entero: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A resposta do %1 tem %2 par(es) e não traz o %3º par esperado.</source>
        <translation>La respuesta del %1 tiene %2 par(es) y no trae el %3.º par esperado.</translation>
    </message>
    <message>
        <source>A resposta do %1 não traz a chave &quot;%2&quot;.</source>
        <translation>La respuesta del %1 no trae la clave &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>freightcard::WSTransacional</name>
    <message>
        <source>%1 do %2 não está configurado. Informe-o em %3.</source>
        <translation>%1 del %2 no figura en la configuración. Indique su valor en %3.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 não traz o serviço %3 com o seu endereço.</source>
        <translation>La descripción del %1 en %2 no trae el servicio %3 con su dirección.</translation>
    </message>
    <message>
        <source>O endereço</source>
        <translation>La dirección</translation>
    </message>
    <message>
        <source>O namespace</source>
        <translation>El espacio de nombres (namespace)</translation>
    </message>
    <message>
        <source>O endereço da descrição (WSDL)</source>
        <translation>La dirección de la descripción (WSDL)</translation>
    </message>
    <message>
        <source>O namespace do %1 (&quot;%2&quot;) não é um URI válido. Corrija %3.</source>
        <translation>El espacio de nombres (namespace) del %1 (&quot;%2&quot;) no es un URI válido. Corrija %3.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 traz um namespace que não é um URI válido.</source>
        <translation>La descripción del %1 en %2 trae un espacio de nombres (namespace) que no es un URI válido.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 indica um endereço que não será usado. %3</source>
        <translation>La descripción del %1 en %2 indica una dirección que no se usará. %3</translation>
    </message>
</context>
<context>
    <name>net::ChannelSettings</name>
    <message>
        <source>O tempo limite do %1 (&quot;%2&quot;) não é um número inteiro de segundos de 1 a %3. Corrija %4.</source>
        <translation>El tiempo de espera del %1 (&quot;%2&quot;) no es un número entero de segundos de 1 a %3. Corrija %4.</translation>
    </message>
    <message>
        <source>O tamanho máximo da resposta do %1 (&quot;%2&quot;) não é um número inteiro de KB de 1 a %3. Corrija %4.</source>
        <translation>El tamaño máximo de la respuesta del %1 (&quot;%2&quot;) no es un número entero de KB de 1 a %3. Corrija %4.</translation>
    </message>
</context>
<context>
    <name>net::Endpoint</name>
    <message>
        <source>O endereço do %1 não está configurado ou não é válido.</source>
        <translation>La dirección del %1 no está configurada o no es válida.</translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) não é um endereço http ou https.</source>
        <translation>La dirección del %1 (%2) no es una dirección http o https.</translation>
    </message>
    <message>
        <source>O endereço do %1 não pode conter usuário ou senha: use as configurações próprias.</source>
        <translation>La dirección del %1 no puede contener usuario ni contraseña: use la configuración propia para ello.</translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) precisa usar https: só um endereço desta máquina pode usar http.</source>
        <translation>La dirección del %1 (%2) debe usar https: solo una dirección de esta máquina puede usar http.</translation>
    </message>
</context>
<context>
    <name>net::HttpChannel</name>
    <message>
        <source>1 segundo</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>O %1 não respondeu em %2 (%3).</source>
        <translation>El %1 no respondió en %2 (%3).</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1 em %2: a conexão foi recusada.</source>
        <translation>No se pudo conectar al %1 en %2: la conexión fue rechazada.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1: o servidor de %2 não foi encontrado.</source>
        <translation>No se pudo conectar al %1: no se encontró el servidor de %2.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o %1 em %2: %3</source>
        <translation>Falla en la comunicación con el %1 en %2: %3</translation>
    </message>
    <message>
        <source>O %1 em %2 fechou a conexão sem responder.</source>
        <translation>El %1 en %2 cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2 ao ler %3.</source>
        <translation>El %1 respondió con el error HTTP %2 al leer %3.</translation>
    </message>
    <message>
        <source>O método do pedido ao %1 não é válido.</source>
        <translation>El método de la solicitud al %1 no es válido.</translation>
    </message>
    <message>
        <source>O cabeçalho &quot;%1&quot; do pedido ao %2 não é válido.</source>
        <translation>El encabezado &quot;%1&quot; de la solicitud al %2 no es válido.</translation>
    </message>
    <message>
        <source>Os cabeçalhos da resposta do %1 em %2 passam de %3 KB.</source>
        <translation>Los encabezados de la respuesta del %1 en %2 superan los %3 KB.</translation>
    </message>
    <message>
        <source>A resposta do %1 passa do tamanho máximo de %2 KB.</source>
        <translation>La respuesta del %1 supera el tamaño máximo de %2 KB.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 não é uma resposta HTTP válida.</source>
        <translation>La respuesta del %1 en %2 no es una respuesta HTTP válida.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 veio compactada (%3), o que não foi pedido.</source>
        <translation>La respuesta del %1 en %2 llegó comprimida (%3), lo que no se pidió.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 chegou incompleta: a conexão foi fechada antes do fim.</source>
        <translation>La respuesta del %1 en %2 llegó incompleta: la conexión se cerró antes del final.</translation>
    </message>
    <message>
        <source>nenhum destino</source>
        <translation>ningún destino</translation>
    </message>
    <message>
        <source>O %1 em %2 redirecionou o pedido (HTTP %3) para %4. Redirecionamentos não são seguidos: configure o endereço final do serviço.</source>
        <translation>El %1 en %2 redirigió la solicitud (HTTP %3) a %4. Las redirecciones no se siguen: configure la dirección final del servicio.</translation>
    </message>
</context>
<context>
    <name>net::SoapChannel</name>
    <message>
        <source>O %1 respondeu com o erro HTTP %2.</source>
        <translation>El %1 respondió con el error HTTP %2.</translation>
    </message>
</context>
<context>
    <name>net::SoapEnvelope</name>
    <message>
        <source>sem descrição</source>
        <translation>sin descripción</translation>
    </message>
    <message>
        <source>O %1 devolveu um erro: %2</source>
        <translation>El %1 devolvió un error: %2</translation>
    </message>
    <message>
        <source>A resposta do %1 não é uma mensagem SOAP.</source>
        <translation>La respuesta del %1 no es un mensaje SOAP.</translation>
    </message>
    <message>
        <source>A resposta do %1 veio sem conteúdo.</source>
        <translation>La respuesta del %1 llegó sin contenido.</translation>
    </message>
    <message>
        <source>O namespace do %1 (&quot;%2&quot;) não é um URI válido.</source>
        <translation>El espacio de nombres (namespace) del %1 (&quot;%2&quot;) no es un URI válido.</translation>
    </message>
</context>
<context>
    <name>net::Tls</name>
    <message>
        <source>Não foi possível ler as autoridades certificadoras do %1 em %2.</source>
        <translation>No se pudieron leer las autoridades de certificación del %1 en %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler o certificado do %1 em %2.</source>
        <translation>No se pudo leer el certificado del %1 en %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler a chave privada do certificado do %1 em %2.</source>
        <translation>No se pudo leer la clave privada del certificado del %1 en %2.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor não foi aceito (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el certificado del servidor no fue aceptado (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não aceita as versões do protocolo TLS que este sistema usa (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el servidor no acepta las versiones del protocolo TLS que usa este sistema (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não respondeu com TLS; confira se o endereço deve mesmo ser https (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el servidor no respondió con TLS; verifique si la dirección realmente debe ser https (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor recusou o certificado deste cliente ou exige um (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el servidor rechazó el certificado de este cliente o exige uno (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: a negociação TLS falhou (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: la negociación TLS falló (%3).</translation>
    </message>
</context>
<context>
    <name>net::XmlTree</name>
    <message>
        <source>A resposta do %1 não é um XML válido (%2).</source>
        <translation>La respuesta del %1 no es un XML válido (%2).</translation>
    </message>
    <message>
        <source>declaração de tipo de documento não é aceita</source>
        <translation>no se acepta la declaración de tipo de documento</translation>
    </message>
    <message>
        <source>aninhamento profundo demais</source>
        <translation>anidamiento demasiado profundo</translation>
    </message>
    <message>
        <source>linha %1, coluna %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>documento vazio</source>
        <translation>documento vacío</translation>
    </message>
    <message>
        <source>A resposta do %1 não pôde ser lida dentro do tempo limite.</source>
        <translation>La respuesta del %1 no pudo leerse dentro del tiempo de espera.</translation>
    </message>
    <message>
        <source>elementos demais</source>
        <translation>demasiados elementos</translation>
    </message>
    <message>
        <source>atributos demais em um elemento</source>
        <translation>demasiados atributos en un elemento</translation>
    </message>
    <message>
        <source>atributos demais</source>
        <translation>demasiados atributos</translation>
    </message>
    <message>
        <source>codificação não aceita; use UTF-8</source>
        <translation>codificación no aceptada; use UTF-8</translation>
    </message>
    <message>
        <source>nome de elemento longo demais</source>
        <translation>nombre de elemento demasiado largo</translation>
    </message>
    <message>
        <source>marca longa demais</source>
        <translation>etiqueta demasiado larga</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Aumentar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Diminuir</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>ui::DataGrid</name>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;Sin datos para mostrar&gt;</translation>
    </message>
</context>
</TS>
