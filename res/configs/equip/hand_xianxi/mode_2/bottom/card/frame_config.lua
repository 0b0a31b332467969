local root = {
	endX = -45.00,
	endY = 140.00,
	endIdx = 6,
	fallingIdx = 3,
	frames = {
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -39.40,
			posY = 102.67,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -40.52,
			posY = 110.13,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -41.64,
			posY = 117.60,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -42.76,
			posY = 125.07,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -45.00,
			posY = 140.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -45.00,
			posY = 140.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -45.00,
			posY = 140.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -45.00,
			posY = 140.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root