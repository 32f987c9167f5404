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
        <translation type="unfinished"></translation>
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
    <name>freightcard::FreightCardSettings</name>
    <message>
        <source>O tempo limite do %1 (&quot;%2&quot;) não é um número inteiro de segundos maior que zero. Corrija %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>freightcard::Messages</name>
    <message>
        <source>serviço de cartão de frete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resposta do %1 não é a resposta da operação execute.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>freightcard::TReturnPamCard</name>
    <message>
        <source>O código de resultado do %1 não é um número inteiro: &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resposta do %1 tem %2 par(es) e não traz o %3º par esperado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resposta do %1 não traz a chave &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>freightcard::WSTransacional</name>
    <message>
        <source>%1 do %2 não está configurado. Informe-o em %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 não traz o serviço %3 com o seu endereço.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O endereço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O namespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O endereço da descrição (WSDL)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::ServiceSettings</name>
    <message>
        <source>%1, ou a chave %2 do grupo [%3] de %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::SoapChannel</name>
    <message>
        <source>1 segundo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O endereço do %1 não está configurado ou não é válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) não é um endereço http ou https.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O endereço do %1 não pode conter usuário ou senha: use as configurações próprias.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As credenciais do %1 só são enviadas por https; o endereço configurado é %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível ler as autoridades certificadoras do %1 em %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível ler o certificado do %1 em %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível ler a chave privada do certificado do %1 em %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 não respondeu em %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resposta do %1 é grande demais.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1 em %2: a conexão foi recusada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1: o servidor de %2 não foi encontrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 em %2 fechou a conexão sem responder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor não foi aceito (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha na comunicação com o %1 em %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2 ao ler %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::SoapEnvelope</name>
    <message>
        <source>sem descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 devolveu um erro: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resposta do %1 não é uma mensagem SOAP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resposta do %1 veio sem conteúdo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::XmlTree</name>
    <message>
        <source>A resposta do %1 não é um XML válido (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>declaração de tipo de documento não é aceita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aninhamento profundo demais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linha %1, coluna %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>documento vazio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
