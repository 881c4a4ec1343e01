SET TERM ;
'unclosed literal; /* and comment
SET TERM  
"quoted;