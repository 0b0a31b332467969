local root = {
	plistName = "default/jz_lanbs_default_left_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_default_left_2_01.png",
			posX = 29.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_2_02.png",
			posX = 29.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_2_03.png",
			posX = 29.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_2_04.png",
			posX = 20.33,
			posY = -27.93,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_2_05.png",
			posX = 27.31,
			posY = -31.59,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_2_06.png",
			posX = 1.99,
			posY = -40.79,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_2_07.png",
			posX = -7.18,
			posY = -47.22,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_2_08.png",
			posX = 29.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root