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
    <name>TF_Aprovar_Compra_Detalhes_Novo</name>
    <message>
        <source>Aprovação de Compra</source>
        <translation>Aprobación de Compra</translation>
    </message>
</context>
<context>
    <name>db::UpdateSql</name>
    <message>
        <source>Falha na atualização: o registro foi alterado ou excluído por outro usuário.</source>
        <translation>Fallo en la actualización: el registro fue modificado o eliminado por otro usuario.</translation>
    </message>
</context>
<context>
    <name>freightcard::FreightCardSettings</name>
    <message>
        <source>O tempo limite do %1 (&quot;%2&quot;) não é um número inteiro de segundos maior que zero. Corrija %3.</source>
        <translation>El tiempo de espera del %1 (&quot;%2&quot;) no es un número entero de segundos mayor que cero. Corrija %3.</translation>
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
</context>
<context>
    <name>net::SoapChannel</name>
    <message>
        <source>1 segundo</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 segundos</translation>
    </message>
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
        <source>As credenciais do %1 só são enviadas por https; o endereço configurado é %2.</source>
        <translation>Las credenciales del %1 solo se envían por https; la dirección configurada es %2.</translation>
    </message>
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
        <source>O %1 não respondeu em %2 (%3).</source>
        <translation>El %1 no respondió en %2 (%3).</translation>
    </message>
    <message>
        <source>A resposta do %1 é grande demais.</source>
        <translation>La respuesta del %1 es demasiado grande.</translation>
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
        <source>O %1 em %2 fechou a conexão sem responder.</source>
        <translation>El %1 en %2 cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor não foi aceito (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el certificado del servidor no fue aceptado (%3).</translation>
    </message>
    <message>
        <source>Falha na comunicação com o %1 em %2: %3</source>
        <translation>Falla en la comunicación con el %1 en %2: %3</translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2.</source>
        <translation>El %1 respondió con el error HTTP %2.</translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2 ao ler %3.</source>
        <translation>El %1 respondió con el error HTTP %2 al leer %3.</translation>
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
</context>
</TS>
