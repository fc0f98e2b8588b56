{GRIVA sample boundary: three boundaries in the Peak District, OSGB36 latitude+longitude}
{Segment 1: a square around Edale}
53:22:00N+1:50:10W 53:22:00N+1:48:00W
53:23:00N+1:48:00W 53:23:00N+1:50:10W
53:22:00N+1:50:10W
-1
{Segment 2: along the Derwent reservoirs}
53:24:30N+1:43:00W 53:25:10N+1:42:20W
53:26:00N+1:41:50W 53:27:15N+1:42:05W
-1
{Segment 3: Kinder Scout plateau edge}
53:23:10.5N+1:52:30W 53:23:40.25N+1:51:15.5W 53:24:05N+1:50:10W
-1
