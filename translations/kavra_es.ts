<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../src/platform/ui/ErrorGuard.cpp" line="54"/>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="188"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="193"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="199"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="200"/>
        <source>Aviso</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="201"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="202"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="210"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="211"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="212"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/MessageService.cpp" line="213"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
