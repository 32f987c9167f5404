SELECT * FROM (
select codigo "Código", nome from t where a = 1 order by 2
) X
/* Clausula WHERE */
WHERE Upper("Nome") LIKE :PESQUISA_VALOR
/* Clausula ORDER BY */
ORDER BY "Nome"
