local root = {
	plistName = "xianxi/jz_lanbs_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_bottom_2_01.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_02.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_03.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_04.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_05.png",
			posX = -23.53,
			posY = 41.55,
			scale = 0.94,
			rotation = 2.12
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_06.png",
			posX = -14.56,
			posY = 24.60,
			scale = 0.96,
			rotation = 4.24
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_07.png",
			posX = -5.59,
			posY = 7.65,
			scale = 0.98,
			rotation = 6.36
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_08.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root