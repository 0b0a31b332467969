local root = {
	endX = -115.00,
	endY = 133.00,
	endIdx = 6,
	fallingIdx = 3,
	frames = {
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -109.10,
			posY = 93.67,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -110.28,
			posY = 101.53,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = -111.46,
			posY = 109.40,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -112.64,
			posY = 117.27,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 5,
			col = 5,
			posX = -113.82,
			posY = 125.13,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 5,
			col = 5,
			posX = -115.00,
			posY = 133.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 5,
			col = 5,
			posX = -115.00,
			posY = 133.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 5,
			col = 5,
			posX = -115.00,
			posY = 133.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root