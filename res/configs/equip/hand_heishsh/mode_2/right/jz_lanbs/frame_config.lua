local root = {
	plistName = "default/jz_lanbs_default_right_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_default_right_2_01.png",
			posX = -26.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_02.png",
			posX = -26.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_03.png",
			posX = -26.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_04.png",
			posX = -26.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_05.png",
			posX = -26.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_06.png",
			posX = -7.27,
			posY = -14.93,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_07.png",
			posX = 11.96,
			posY = -8.36,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_08.png",
			posX = 31.19,
			posY = -1.79,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_09.png",
			posX = 50.42,
			posY = 4.78,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_right_2_10.png",
			posX = -26.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root