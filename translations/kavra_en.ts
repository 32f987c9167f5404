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
    <name>TF_Aprovar_Compra_Detalhes_Novo</name>
    <message>
        <source>Aprovação de Compra</source>
        <translation>Purchase Approval</translation>
    </message>
</context>
<context>
    <name>db::UpdateSql</name>
    <message>
        <source>Falha na atualização: o registro foi alterado ou excluído por outro usuário.</source>
        <translation>Update failed: the record was changed or deleted by another user.</translation>
    </message>
</context>
<context>
    <name>freightcard::FreightCardSettings</name>
    <message>
        <source>O tempo limite do %1 (&quot;%2&quot;) não é um número inteiro de segundos maior que zero. Corrija %3.</source>
        <translation>The timeout of the %1 (&quot;%2&quot;) is not a whole number of seconds greater than zero. Correct %3.</translation>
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
</context>
<context>
    <name>net::SoapChannel</name>
    <message>
        <source>1 segundo</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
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
        <source>As credenciais do %1 só são enviadas por https; o endereço configurado é %2.</source>
        <translation>The credentials of the %1 are only sent over https; the configured address is %2.</translation>
    </message>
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
        <source>O %1 não respondeu em %2 (%3).</source>
        <translation>The %1 did not answer within %2 (%3).</translation>
    </message>
    <message>
        <source>A resposta do %1 é grande demais.</source>
        <translation>The response from the %1 is too large.</translation>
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
        <source>O %1 em %2 fechou a conexão sem responder.</source>
        <translation>The %1 at %2 closed the connection without answering.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor não foi aceito (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server certificate was not accepted (%3).</translation>
    </message>
    <message>
        <source>Falha na comunicação com o %1 em %2: %3</source>
        <translation>Communication with the %1 at %2 failed: %3</translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2.</source>
        <translation>The %1 answered with HTTP error %2.</translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2 ao ler %3.</source>
        <translation>The %1 answered with HTTP error %2 while reading %3.</translation>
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
</context>
</TS>
