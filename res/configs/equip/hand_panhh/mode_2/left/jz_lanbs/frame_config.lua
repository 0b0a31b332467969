local root = {
	plistName = "xianxi/jz_lanbs_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_left_2_01.png",
			posX = 25.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_02.png",
			posX = 25.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_03.png",
			posX = 25.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_04.png",
			posX = 15.67,
			posY = -23.29,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_05.png",
			posX = 5.84,
			posY = -30.08,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_06.png",
			posX = -3.99,
			posY = -36.87,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_07.png",
			posX = -13.82,
			posY = -43.66,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_08.png",
			posX = 25.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root