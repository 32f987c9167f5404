<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../src/platform/ui/ErrorGuard.cpp" line="54"/>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="188"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="193"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="199"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="200"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="201"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="202"/>
        <source>Confirmação</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="210"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="211"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="212"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="213"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
