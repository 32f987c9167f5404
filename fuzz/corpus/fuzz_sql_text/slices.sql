select arr[1:2], arr[lo:hi], arr[:i], f(a := 1, b => :c) /* a /* b */ :c */ -- :d
 from t